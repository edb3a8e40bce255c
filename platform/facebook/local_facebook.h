#pragma once

#include "platform/facebook/facebook.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for the Facebook SDK, and notes each activation in the journal. Its script's operation is "init".
class LocalFacebook final : public IFacebook, public Object {
 public:
  std::string AppId() const override { return appId; }
  void Init(Callback<> onInitComplete, Callback<bool> onHideEngine) override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override;

  // As when a dialog of Facebook's opens or closes.
  void SetGameShown(bool isGameShown) const { hideEngine(isGameShown); }

  std::string appId = "local-facebook-app";
  StandInScript script;

 private:
  Callback<bool> hideEngine;
  bool initialized = false;
};

}  // namespace morvane::platform
