#pragma once

#include "engine/core/date_time.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/player_services/update_gate/mandorin_config.h"

namespace morvane::sdk {

class MandorinDebugger;

// Stops an outdated build. It then shows the update popup, and reports only when that closes. The popup of a
// forced update never does, so whoever waits for this module waits for good.
class Mandorin final : public Module<Mandorin, MandorinConfig, MandorinDebugger>,
                       public IUserResponseHandler {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  double UserResponseDuration() const override { return userResponseDuration; }

 private:
  void OnInitialize(ResultCallback callback) override;
  void CheckVersion();
  void OnPopupClosed();

  ResultCallback setResult;
  DateTime userResponseStart;
  double userResponseDuration = 0;
};

}  // namespace morvane::sdk
