#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/headless_application.h"

namespace morvane::playtest {

// One finger on the screen of a headless game. Every gesture runs the frames that it takes, and has been
// heard by the game when it returns. Positions are screen pixels.
class Hand {
 public:
  // A place that may move while the finger is on its way there.
  using Aim = std::function<Vec2()>;

  explicit Hand(HeadlessApplication& app) : app(app) {}

  void Tap(Vec2 position);
  void Drag(Vec2 from, const Aim& to);

  // A short flick towards the middle of the screen, which is still moving as it lifts.
  void Swipe(Vec2 from);

  // One unbroken line through the points, of which there must be some.
  void Stroke(const std::vector<Vec2>& points, double secondsPerLeg);

  // Taps the control that `FindPressable` knows by that name. False when there is none.
  bool TryPress(std::string_view control);

  // The pieces of any other gesture.
  void Down(Vec2 position);
  void Glide(const Aim& to, double seconds);
  void Lift();

  // The finger is about to lift, from where it landed and where it is now.
  Event<Vec2, Vec2> lifting;

 private:
  void MoveTo(Vec2 position);

  HeadlessApplication& app;
  Vec2 landedAt{0};
  Vec2 restingAt{0};
};

}  // namespace morvane::playtest
