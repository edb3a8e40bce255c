#pragma once

#include "sdk/foundation/framework/module.h"
#include "sdk/player_services/rating/juralis_config.h"

namespace morvane::sdk {

class JuralisDebugger;

// Asks the player to rate the game.
class Juralis final : public Module<Juralis, JuralisConfig, JuralisDebugger> {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  // Calls back once when the request is over, whatever the answer, and perhaps before it returns. The module
  // need not be ready.
  static void RequestJudgement(Callback<> onDismiss = nullptr);

  static bool DontAskAgain();
  static void SetDontAskAgain(bool value);

 private:
  void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
};

}  // namespace morvane::sdk
