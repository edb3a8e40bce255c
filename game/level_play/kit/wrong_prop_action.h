#pragma once

#include <string>

#include "game/level_play/interactables/actions.h"

namespace morvane::game {

class InteractiveTarget;

// The gag of an item that is no help: the target reacts, and the item bounces home, or shakes if it never
// left. Input stays open, and the item can be tried again.
class WrongPropAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

 private:
  Routine BounceHome();
  Routine Shake();

  Ref<InteractiveTarget> target;
  std::string animName;
  Ref<SceneObject> effect;  // Played afresh each time.
};

}  // namespace morvane::game
