#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/input/finger_tracker.h"

namespace morvane {

// What stands behind `Input` and `Touch`: the run's queue of events, and what they have come to in this
// frame.
class InputState final : public Object {
 public:
  static InputState& Current();

  InputState();

  // Queues the event, unless it is one too many (see `Input::Post`).
  void Post(InputEvent event);

  std::deque<InputEvent> queue;
  std::function<bool(const InputEvent&)> interceptor;
  Callback<Key> keyTaker;
  std::function<bool(Vec2)> uiCovers;

  FingerTracker tracker;
  std::set<Key> pressedKeys;
  std::set<Key> heldKeys;
  Vec2 wheelNotches{};
  Vec2 mousePosition{};
  std::string typedText;

 private:
  // The fingers whose gesture is being dropped, until it ends.
  std::set<FingerId> droppedFingers;

  void BeginFrame();
  bool Drops(const InputEvent& event);
  bool EndsSomething(const InputEvent& event);
  void ApplyQueue();
  bool MustWait(const InputEvent& event);
  void RaiseFingerEvents();

  void Apply(const FingerPressed& event);
  void Apply(const FingerMoved& event);
  void Apply(const FingerLifted& event);
  void Apply(const KeyChanged& event);
  void Apply(const WheelTurned& event);
  void Apply(const TextTyped& event);
  void Apply(const FocusLost& event);
};

}  // namespace morvane
