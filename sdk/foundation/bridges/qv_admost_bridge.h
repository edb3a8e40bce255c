#pragma once

#include <string>

#include "sdk/foundation/framework/sdk_bridge.h"

namespace morvane::sdk {

// Starts the Admost SDK once consent is settled, and tells it the user's answer and area.
class QVAdmostBridge final : public SDKBridge<QVAdmostBridge> {
 public:
  QVAdmostBridge() : SDKBridge("Admost Bridge") {}

  // The load hook, after the first scene.
  static void Inject() { Initialize(); }

  // Whether the game is directed at children. It counts only if set before the SDK starts.
  static inline PerRun<bool> isChildApp;

 private:
  void OnInitialize(ResultCallback setResult) override;
  void StartSdk();
  void OnInitialized(bool initialized, std::string errorMessage);
  void OnAdjustId(std::string id);

  ResultCallback initEvent;
};

}  // namespace morvane::sdk
