#pragma once

#include <string>

#include "sdk/foundation/framework/sdk_bridge.h"

namespace morvane::sdk {

// Starts the engine's online services, and tells them Adjust's id for this device.
class QVEngineBridge final : public SDKBridge<QVEngineBridge> {
 public:
  QVEngineBridge() : SDKBridge("EngineBridge") {}

  // The load hook, after the first scene.
  static void Init() { Initialize(); }

 private:
  void OnInitialize(ResultCallback setResult) override;
  Routine StartServices(ResultCallback setResult);
  void OnAdjustId(std::string id);
};

}  // namespace morvane::sdk
