/*
 * Fades both ends of a trail together over several frames, checking after each wait whether the
 * trail still exists.
 */
#include "game/shell/effects/additional_component_utilities.h"

#include "engine/core/time.h"

namespace morvane::game {
namespace {

constexpr float kTrailAlpha = 0.5f;

void SetAlpha(TrailRenderer& trail, float alpha) {
  trail.startColor.a = alpha;
  trail.endColor.a = alpha;
}

}  // namespace

Routine AdditionalComponentUtilities::FadeTrailRenderer(Ref<TrailRenderer> trail, bool isFadeIn, float time) {
  if (!trail) co_return;
  co_await Seconds(time / 2);

  float alpha = kTrailAlpha;
  while (!isFadeIn && alpha > 0 && trail) {
    // With `time` at 2, alpha loses 0.5 a second, so the fade from 0.5 lasts one second. A `time`
    // of zero drops it to 0 at once.
    alpha = time > 0 ? std::max(alpha - Time::Delta() / time, 0.0f) : 0;
    SetAlpha(*trail, alpha);
    co_await NextFrame();
  }
  if (!trail) co_return;
  SetAlpha(*trail, alpha);
  trail->Clear();
}

}  // namespace morvane::game
