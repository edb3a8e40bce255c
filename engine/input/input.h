#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/input/input_event.h"

namespace morvane {

// The one door for what the player does, and this frame's keys, wheel and text. Fingers are read from
// `Touch`.
class Input {
 public:
  // Queues an event for the start of the next frame. A finger that goes down and up between two frames is
  // spread over two, so that nobody misses it. Each finger's events keep their order, and wait for that
  // finger alone; keys and the rest keep theirs, and a loss of focus waits for all before it. The game is
  // never more than a moment behind: presses that pile up behind those of their finger already waiting are
  // dropped with the rest of their gesture, a finger's moves in a row come to one, and a queue that is full
  // takes only what ends a press, a held key or the focus.
  static void Post(InputEvent event);

  // The interceptor sees each event before the game does, and returns true to keep it from the game.
  static void SetInterceptor(std::function<bool(const InputEvent&)> interceptor);

  // For as long as its owner lives, the callback is given each key that goes down, and the game is not.
  static void TakeKeys(Callback<Key> taker);

  // Whether the key went down in this frame. A held key does not repeat.
  static bool WasPressed(Key key);
  static bool IsHeld(Key key);

  static Vec2 WheelNotches();
  static const std::string& TypedText();
  // Where the mouse is, whether or not its button is down.
  static Vec2 MousePosition();
};

}  // namespace morvane
