/*
 * Remembers which object a finger pressed, so that the release goes to that object wherever the
 * finger has moved since.
 */
#include "engine/physics/pointer_watch.h"

#include "engine/input/touch.h"
#include "engine/physics/listeners.h"
#include "engine/physics/notify.h"
#include "engine/physics/physics.h"

namespace morvane {

// It goes first because picking a prop up disables its collider.
PointerWatch::PointerWatch() {
  Touch::BeforeFingerEvents.Add(this, &PointerWatch::Watch);
}

void PointerWatch::Watch() {
  for (const Finger& finger : Touch::Fingers()) {
    // With both flags set on one finger, the press comes first and the release follows at once.
    if (!pressed && finger.wentDown && !finger.isOverUi) Press(finger);
    if (pressed && finger.wentUp && finger.id == presser)
      Notify(*std::exchange(pressed, nullptr), &IPointerListener::OnPointerUp);
  }
}

void PointerWatch::Press(const Finger& finger) {
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(finger.WorldPosition())) {
    // Colliders come nearest first, so one without a listener lets the press through to those
    // behind it.
    if (!collider->Self().Get<IPointerListener>()) continue;
    pressed = &collider->Self();
    presser = finger.id;
    return Notify(*pressed, &IPointerListener::OnPointerDown);
  }
}

}  // namespace morvane
