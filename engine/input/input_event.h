#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace morvane {

// The keys that anything listens to. Escape is also the device's back key.
enum class Key {
  Escape,
  F1,
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control
};

// Tells fingers apart while they are down. The mouse is one more finger.
using FingerId = std::int64_t;
inline constexpr FingerId kMouseFinger = -1;

// Positions are in screen pixels, from the bottom left of the play area with y up.
struct FingerPressed {
  FingerId id = 0;
  Vec2 position{};
};

// The mouse also moves while its button is up.
struct FingerMoved {
  FingerId id = 0;
  Vec2 position{};
};

// A finger lifts where it last was: the position that comes with a mouse's release can be stale.
struct FingerLifted {
  FingerId id = 0;
};

struct KeyChanged {
  Key key = Key::Escape;
  bool isDown = false;
};

// In notches, with y positive away from the user.
struct WheelTurned {
  Vec2 notches{};
};

// In UTF-8.
struct TextTyped {
  std::string text;
};

// Lifts every finger and key, because their releases will go to another window. The application's
// loss of focus posts one.
struct FocusLost {};

// One thing that the player did, as the window or a test reports it.
using InputEvent =
    std::variant<FingerPressed, FingerMoved, FingerLifted, KeyChanged, WheelTurned, TextTyped, FocusLost>;

}  // namespace morvane
