/*
 * Plays the ripple once, in about 0.4 seconds, and destroys its object only after the fade has
 * ended.
 */
#include "game/shell/effects/screen_touch_effect.h"

#include "engine/tween/tweens.h"

namespace morvane::game {

Routine ScreenTouchEffect::Ripple() {
  circleImage->Self().SetLocalScale(Vec3(0));
  co_await tween::Scale(circleImage->Self(), 1, 0.25f);
  co_await tween::Fade(*circleImage, 0, 0.15f);
  Self().Destroy();
}

}  // namespace morvane::game
