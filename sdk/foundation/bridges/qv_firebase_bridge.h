#pragma once

#include <optional>
#include <string>

#include "platform/firebase/firebase_app.h"
#include "sdk/foundation/framework/sdk_bridge.h"

namespace morvane::sdk {

// Starts Firebase, and keeps its crash reporter in line with the user's consent.
class QVFirebaseBridge final : public SDKBridge<QVFirebaseBridge> {
 public:
  QVFirebaseBridge() : SDKBridge("Firebase Bridge") {}

  // The load hook, after the first scene.
  static void Init() { Initialize(); }

  // Nothing until the start has succeeded.
  static const std::optional<platform::FirebaseApp>& FirebaseApp() { return Instance().firebaseApp; }

 private:
  void OnInitialize(ResultCallback setResult) override;
  Routine StartFirebase(ResultCallback setResult);
  void SetUpCrashlytics();
  void ApplyCrashlyticsConsent();
  void OnAdjustId(std::string id);

  std::optional<platform::FirebaseApp> firebaseApp;
};

}  // namespace morvane::sdk
