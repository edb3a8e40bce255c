#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::game {

class InteractiveObject;

// What an item does when it has been used. It sits on the item, and hands the item back itself.
class IInteractableAction {
 public:
  virtual ~IInteractableAction() = default;
  virtual void Activate() = 0;
};

// What a trap does when it is armed, and when a target walks into it. It sits on the trap.
class ITrapAction {
 public:
  virtual ~ITrapAction() = default;
  virtual void ActivateTrap() = 0;
  virtual void TriggerTrap() = 0;
};

// What happens at an event of an animation. A `SkeletonEventListener` runs it.
class IEventAction {
 public:
  virtual ~IEventAction() = default;
  virtual void Activate() = 0;
};

// The base of a script that sits on an item.
class IObjectActionBase : public Component {
 protected:
  void Start() override;

  // Hides the item.
  void DisableCurrentRenderer();

  // Hands the item back. If that destroys it, this script's routines end with the frame.
  void ActionEnded();

  Ref<InteractiveObject> iObject;
};

}  // namespace morvane::game
