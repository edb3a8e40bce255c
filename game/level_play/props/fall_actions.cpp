/*
 * Drops an item by tweens and ends its action after the landing. The plain fall goes to a local
 * height, while the apple travels between two scene points as the target's final animation plays.
 */
#include "game/level_play/props/fall_actions.h"

#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"

namespace morvane::game {

void FallAction::Describe(Fields& fields) {
  fields.Required("fallPoint", fallPoint);
  fields.Optional("splashEffect", splashEffect);
}

Routine FallAction::Fall() {
  co_await tween::LocalMoveY(Self(), fallPoint, 0.5f).Eased(Ease::InSine);
  if (splashEffect) {
    splashEffect->SetPosition(Self().Position() - Vec3(0, 0, 1));
    splashEffect->SetActive(true);
  }
  ActionEnded();
}

void Level175_AppleFallAction::Describe(Fields& fields) {
  fields.Required("firstPoint", firstPoint);
  fields.Required("secondPoint", secondPoint);
  fields.Required("splashEffect", splashEffect);
  fields.Required("target", target);
  fields.Animation("dieAnim", dieAnim, target);
}

Routine Level175_AppleFallAction::Fall() {
  constexpr Vec3 kWobble{0, 0, 30};
  SceneObject& apple = Self();
  // Starts the winning animation without waiting for it, so the two must be timed to match: the
  // apple reaches the first point after about 1.6 seconds and the second after about 2.2.
  FinalBlow(*target, dieAnim);
  co_await tween::PunchRotation(apple, kWobble, 1.4f);
  // Not awaited, so this wobble carries on during the moves below.
  tween::PunchRotation(apple, kWobble, 0.7f);
  co_await NextFrame();
  co_await tween::Move(apple, firstPoint->Position(), 0.2f).Eased(Ease::InSine);
  co_await tween::Move(apple, secondPoint->Position(), 0.6f).Eased(Ease::InSine);
  splashEffect->SetActive(true);
  ActionEnded();
}

}  // namespace morvane::game
