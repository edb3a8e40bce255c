/*
 * Advances a component in the animation phase of the frame, by scaled or unscaled time. LateUpdate
 * makes up for a phase that was missed after switching on.
 */
#include "engine/animation/direction/animation_driver.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace morvane {

void AnimationDriver::Describe(Fields& fields) {
  fields.Optional("unscaled", unscaled);
}

void AnimationDriver::OnEnable() {
  stepped = false;
  Frame::Animation.Add(this, &AnimationDriver::Animate);
}

void AnimationDriver::OnDisable() {
  Frame::Animation.Remove(this, &AnimationDriver::Animate);
}

// An earlier handler of this very frame may have switched it off.
void AnimationDriver::Animate() {
  if (!Live()) return;
  stepped = true;
  Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void AnimationDriver::LateUpdate() {
  // Setting the flag here limits the step of zero seconds to one for each time the component is
  // switched on.
  if (!std::exchange(stepped, true)) Advance(0);
}

}  // namespace morvane
