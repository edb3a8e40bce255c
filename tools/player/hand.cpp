/*
 * Turns gestures into posted finger events and runs the app's frames between them. The gestures
 * are put together from `Down`, `Glide` and `Lift`, which share the place where the finger rests,
 * so each piece carries on from the one before.
 */
#include "tools/player/hand.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_probe.h"

namespace morvane::playtest {
namespace {

constexpr FingerId kFinger = 1;
constexpr double kTapSeconds = 0.05;
constexpr double kDragSeconds = 0.35;
constexpr double kSwipeSeconds = 0.08;
constexpr float kSwipeShareOfScreen = 0.04f;

}  // namespace

void Hand::Tap(Vec2 position) {
  Down(position);
  app.RunFor(kTapSeconds);
  Lift();
}

void Hand::Drag(Vec2 from, const Aim& to) {
  Down(from);
  Glide(to, kDragSeconds);
  Lift();
}

void Hand::Swipe(Vec2 from) {
  const float direction = from.y > Screen::Bounds().Center().y ? -1 : 1;
  // On a screen 1000 pixels high, a stride is 40 pixels.
  const Vec2 stride{0, direction * Screen::Size().y * kSwipeShareOfScreen};
  Down(from);
  Glide([=] { return from + stride; }, kSwipeSeconds);
  // No frame runs between this move and the lift, so the finger does not come to rest first.
  MoveTo(from + 2.0f * stride);
  Lift();
}

void Hand::Stroke(const std::vector<Vec2>& points, double secondsPerLeg) {
  Down(points.front());
  // The first leg goes from the first point to itself, which holds the finger there for one leg.
  for (const Vec2 point : points) Glide([point] { return point; }, secondsPerLeg);
  Lift();
}

bool Hand::TryPress(std::string_view control) {
  const Ref<Control> found = FindPressable(control);
  if (!found) return false;
  Tap(*found->PressPoint());
  return true;
}

void Hand::Down(Vec2 position) {
  landedAt = restingAt = position;
  Input::Post(FingerPressed{kFinger, position});
  app.Step();
}

void Hand::Glide(const Aim& to, double seconds) {
  const Vec2 from = restingAt;
  const double start = app.Clock().SteadySeconds();
  // Asks for the aim anew in each frame to follow a moving target. The step comes after the move,
  // so the game also sees the frame at the final place.
  for (float done = 0; done < 1; app.Step()) {
    done = static_cast<float>(std::min((app.Clock().SteadySeconds() - start) / seconds, 1.0));
    MoveTo(Lerp(from, to(), done));
  }
}

void Hand::Lift() {
  lifting.Raise(landedAt, restingAt);
  Input::Post(FingerLifted{kFinger});
  app.Step();
}

void Hand::MoveTo(Vec2 position) {
  restingAt = position;
  Input::Post(FingerMoved{kFinger, position});
}

}  // namespace morvane::playtest
