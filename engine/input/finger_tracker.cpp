/*
 * Keeps the list of fingers from frame to frame. BeginFrame must run before a frame's events, as
 * it removes lifted fingers and resets what belongs to one frame; the events then change the list.
 */
#include "engine/input/finger_tracker.h"

#include <algorithm>

namespace morvane {
namespace {

// How long a mouse may rest at the end of a flick.
constexpr double kFlickSeconds = 0.15;

}  // namespace

void FingerTracker::BeginFrame(double now) {
  // Saved under the start time of the frame it belongs to, so this must come before `frameTime`
  // and the deltas are reset.
  if (const Finger* mouse = Find(kMouseFinger)) mouseMovements.push_back({frameTime, mouse->screenDelta});
  // The last frame's movement counts however long that frame took.
  std::erase_if(mouseMovements, [&](const Movement& movement) {
    // With the last frame at 10.0 and now at 10.5, the bound is 10.0 rather than 10.35, so that
    // frame's movement stays.
    return movement.time < std::min(now - kFlickSeconds, frameTime);
  });
  frameTime = now;

  std::erase_if(fingers, [](const Finger& finger) { return finger.wentUp; });
  for (Finger& finger : fingers) {
    finger.wentDown = false;
    finger.screenDelta = {};
  }
}

bool FingerTracker::IsBusy(FingerId id) const {
  return std::ranges::any_of(
      fingers, [id](const Finger& finger) { return finger.id == id && (finger.wentDown || finger.wentUp); });
}

void FingerTracker::Press(FingerId id, Vec2 position) {
  if (Find(id)) return;
  // Movements of an earlier press must not count towards this one's flick.
  if (id == kMouseFinger) mouseMovements.clear();
  fingers.push_back(
      {.id = id, .screenPosition = position, .startScreenPosition = position, .wentDown = true});
}

void FingerTracker::Move(FingerId id, Vec2 position) {
  Finger* finger = Find(id);
  if (!finger) return;
  // Several moves in one frame add up: from x 10 to 14 and then 11 gives 4 - 3 = 1.
  finger->screenDelta += position - finger->screenPosition;
  finger->screenPosition = position;
}

void FingerTracker::Lift(FingerId id) {
  Finger* finger = Find(id);
  if (!finger) return;
  finger->wentUp = true;
  if (id == kMouseFinger) finger->screenDelta = StrongestMouseMovement(finger->screenDelta);
}

void FingerTracker::CancelAll() {
  for (Finger& finger : fingers) {
    // A finger that the player lifted in this frame keeps its ordinary lift and its delta.
    if (finger.wentUp) continue;
    finger.wentUp = true;
    finger.cancelled = true;
    finger.screenDelta = {};
  }
}

// The pointer goes into the vector, so it holds only until a finger is added or removed.
Finger* FingerTracker::Find(FingerId id) {
  const auto finger = std::ranges::find(fingers, id, &Finger::id);
  return finger == fingers.end() ? nullptr : &*finger;
}

Vec2 FingerTracker::StrongestMouseMovement(Vec2 latest) const {
  Vec2 strongest = latest;
  for (const Movement& movement : mouseMovements) {
    if (glm::length(movement.delta) > glm::length(strongest)) strongest = movement.delta;
  }
  return strongest;
}

}  // namespace morvane
