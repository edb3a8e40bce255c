/*
 * Finds the InteractiveObject beside the script in Start and routes hiding and handing back
 * through it; both do nothing when there is none.
 */
#include "game/level_play/interactables/actions.h"

#include "engine/core/log.h"
#include "game/level_play/interactables/interactive_object.h"

namespace morvane::game {

void IObjectActionBase::Start() {
  iObject = Self().Get<InteractiveObject>();
  if (!iObject) Log::Error("Missing Interactable Object Component on: {}", Self().Name());
}

void IObjectActionBase::DisableCurrentRenderer() {
  if (iObject) iObject->ObjectImageStatus(false);
}

void IObjectActionBase::ActionEnded() {
  if (iObject) iObject->ObjectUsed();
}

}  // namespace morvane::game
