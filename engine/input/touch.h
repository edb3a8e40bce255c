#pragma once

#include <functional>
#include <span>

#include "engine/core/event.h"
#include "engine/input/finger.h"

namespace morvane {

// The fingers on the screen. The events are raised at the start of a frame: every down, then an update for
// every finger (also in its first and last frame), then every up.
class Touch {
 public:
  static inline StaticEvent<const Finger&> OnFingerDown;
  static inline StaticEvent<const Finger&> OnFingerUpdate;
  static inline StaticEvent<const Finger&> OnFingerUp;
  // Comes before those, for whoever must see the scene as it was before any handler changed it.
  static inline StaticEvent<> BeforeFingerEvents;

  // Oldest first. A finger is listed until the end of the frame in which it lifts.
  static std::span<const Finger> Fingers();
  // How many still touch the screen.
  static int FingerCount();

  // The UI says here whether it covers a point of the screen.
  static void SetUiTest(std::function<bool(Vec2 screenPosition)> coversPoint);
};

}  // namespace morvane
