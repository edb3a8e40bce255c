#pragma once

#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// Starts the Facebook SDK, tells it that the game was opened, and stops time while a dialog of its is up.
class FBManager final : public SceneSingleton<FBManager> {
 private:
  void Awake() override;

  static void Init();
  static void InitCallback();
  static void OnHideEngine(bool isGameShown);
};

}  // namespace morvane::game
