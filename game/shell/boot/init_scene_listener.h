#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::game {

// Turns the end of start-up into the game scene and the level at which the player left off.
class InitSceneListener final : public Component {
 private:
  // Before the level initializer listens, which it does from its start: its orders must find this waiting.
  void OnEnable() override;
  void OnDisable() override;

  void InitCompleted();
  void SpawnFirstLevel();
};

}  // namespace morvane::game
