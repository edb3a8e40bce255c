/*
 * Arms a trap, tells whether a given area touches it, and strikes the final blow when
 * InteractiveTarget's check finds a hit.
 */
#include "game/level_play/interactables/interactive_trap.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/level_play/interactables/steps.h"

namespace morvane::game {

void InteractiveTrap::Describe(Fields& fields) {
  fields.Optional("isTrapActivated", isTrapActivated);
  fields.Optional("trapEffectAnimName", trapEffectAnimName);
  fields.Method("TrapActivated", this, &InteractiveTrap::TrapActivated);
}

void InteractiveTrap::TrapActivated() {
  // ActivateTrap runs while isTrapActivated still has its old value.
  if (const auto action = Self().Get<ITrapAction>()) action->ActivateTrap();
  isTrapActivated = true;
}

bool InteractiveTrap::Catches(Rect area) const {
  // An unarmed trap answers false without a physics query. Otherwise a hit counts when the
  // collider found sits on this very object.
  return isTrapActivated &&
         std::ranges::any_of(Physics::OverlapBoxAll(area.Center(), area.Size()),
                             [this](const Ref<Collider>& collider) { return &collider->Self() == &Self(); });
}

void InteractiveTrap::TrapTriggeredByTarget(InteractiveTarget& target) {
  if (const auto trapCollider = Self().Get<BoxCollider>()) trapCollider->SetEnabled(false);
  FinalBlow(target, trapEffectAnimName);
  if (const auto action = Self().Get<ITrapAction>()) action->TriggerTrap();
}

}  // namespace morvane::game
