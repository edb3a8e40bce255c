/*
 * Puts the object at the lower end of its swing and tweens it to the upper end and back. With a
 * rest angle of 90 and an amount of 5, it swings between 85 and 95.
 */
#include "game/level_play/props/rotating_interactive.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

namespace morvane::game {

void RotatingInteractive::Describe(Fields& fields) {
  fields.Optional("rotateSpeed", rotateSpeed);
  fields.Optional("rotateAmount", rotateAmount);
}

void RotatingInteractive::Awake() {
  const float rest = Self().LocalEulerAngles().z;
  Self().SetLocalEulerAngles({0, 0, rest - rotateAmount});
  tween::Rotate(Self(), {0, 0, rest + rotateAmount}, rotateSpeed)
      .SpeedBased()
      .Eased(Ease::InOutSine)
      .Loops(Tween::kEndless, LoopType::Yoyo);
}

}  // namespace morvane::game
