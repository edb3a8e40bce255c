/*
 * Stages the failure of an item: the target's animation, an effect and a motion of the item
 * itself. Activate starts them together and waits for none, so the action ends with the item's
 * motion, whether or not the target is still reacting.
 */
#include "game/level_play/kit/wrong_prop_action.h"

#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {
namespace {

constexpr float kBounceTime = 0.6f;
constexpr float kBounceHeight = 1.3f;

}  // namespace

void WrongPropAction::Describe(Fields& fields) {
  fields.Optional("target", target);
  fields.Animation("animName", animName, target);
  fields.Optional("effect", effect);
}

void WrongPropAction::Activate() {
  // The reaction would cut short another item's, which would then never be handed back.
  if (target && !animName.empty()) {
    LevelManager::CurrentLevel()->EndCurrentObjectInAction();
    MainStep(*target, animName);
  }
  if (effect) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
  StartRoutine(iObject->triggerType == TriggerType::Drag ? BounceHome() : Shake());
}

Routine WrongPropAction::BounceHome() {
  const Vec3 from = Self().Position();
  const Vec3 angles = Self().LocalEulerAngles();
  // The side on which home lies decides the direction of the spin.
  const float spin = iObject->defaultPos.x < from.x ? 360 : -360;
  iObject->SetAsPriorObject(true);
  co_await tween::Value(*this, 0, 1, kBounceTime, [this, from, angles, spin](float t) {
    // The added height is 0 at both ends and peaks at 1.3 when t is 0.5, which bends the straight
    // way home into an arc.
    Self().SetPosition(Lerp(from, iObject->defaultPos, t) + Vec3(0, 4 * t * (1 - t) * kBounceHeight, 0));
    Self().SetLocalEulerAngles(angles + Vec3(0, 0, spin * t));
  }).Eased(Ease::Linear);
  // The spin ends a full 360 degrees off, so the saved angles are put back.
  Self().SetLocalEulerAngles(angles);
  co_await tween::PunchScale(Self(), Self().LocalScale() * Vec3(0.2f, -0.2f, 0), 0.25f);
  ActionEnded();
}

Routine WrongPropAction::Shake() {
  co_await tween::PunchRotation(Self(), {0, 0, 16}, 0.7f);
  ActionEnded();
}

}  // namespace morvane::game
