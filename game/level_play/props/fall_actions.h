#pragma once

#include <string>

#include "game/level_play/interactables/actions.h"

namespace morvane::game {

class InteractiveTarget;

// The item drops, and splashes where it lands. Input stays open.
class FallAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override;
  void Activate() override { StartRoutine(Fall()); }

 private:
  Routine Fall();

  float fallPoint = 0;  // A local y.
  Ref<SceneObject> splashEffect;
};

// The apple wobbles on its branch, drops on the target and bounces off.
class Level175_AppleFallAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override;
  void Activate() override { StartRoutine(Fall()); }

 private:
  Routine Fall();

  Ref<SceneObject> firstPoint;
  Ref<SceneObject> secondPoint;
  Ref<SceneObject> splashEffect;
  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";
};

}  // namespace morvane::game
