#pragma once

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace morvane {

// One finger on the screen, as it is in this frame.
struct Finger {
  FingerId id = 0;
  Vec2 screenPosition{};
  Vec2 startScreenPosition{};
  // Pixels moved since the previous frame. A mouse often rests just before its button comes up, so a lifting
  // mouse reports its strongest recent movement.
  Vec2 screenDelta{};

  // Whether this is its first frame, or its last. Never both.
  bool wentDown = false;
  bool wentUp = false;
  // It was lifted by a loss of focus, not by the player.
  bool cancelled = false;

  // Both are settled before any handler runs, so a popup that closes under the finger still covers it.
  bool isOverUi = false;
  bool startedOverUi = false;

  // The point of the world under the finger, as the main camera sees it.
  Vec2 WorldPosition() const;
};

}  // namespace morvane
