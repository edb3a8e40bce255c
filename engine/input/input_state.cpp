#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/input/touch.h"

namespace morvane {
namespace {

PerRun<InputState> state;

// How many presses of one finger may be queued at once. Each takes two frames, so the last of them is only a
// moment behind; more are dropped with the rest of their gesture until the game has caught up.
constexpr size_t kWaitingPressesOfAFinger = 2;

// How long the queue may grow between two frames. Past it, only what ends a press, a held key or the focus is
// queued, and only while it has something to end.
constexpr size_t kLongestQueue = 256;

std::optional<FingerId> FingerOf(const InputEvent& event) {
  return std::visit(
      [](const auto& each) -> std::optional<FingerId> {
        if constexpr (requires { each.id; }) return each.id;
        return std::nullopt;
      },
      event);
}

template <typename Event>
size_t CountQueued(const std::deque<InputEvent>& queue, const std::function<bool(const Event&)>& counts) {
  return std::ranges::count_if(queue, [&](const InputEvent& queued) {
    const Event* each = std::get_if<Event>(&queued);
    return each && counts(*each);
  });
}

}  // namespace

InputState& InputState::Current() {
  return *state;
}

InputState::InputState() {
  Frame::Input.Add(this, &InputState::BeginFrame);
  Frame::FocusChanged.Add(this, [this](bool hasFocus) {
    if (!hasFocus) Post(FocusLost{});
  });
}

void InputState::Post(InputEvent event) {
  if (!Drops(event)) queue.push_back(std::move(event));
}

bool InputState::Drops(const InputEvent& event) {
  if (const auto* press = std::get_if<FingerPressed>(&event)) {
    const size_t waiting = CountQueued<FingerPressed>(
        queue, [&](const FingerPressed& queued) { return queued.id == press->id; });
    if (waiting < kWaitingPressesOfAFinger && queue.size() < kLongestQueue) return false;
    droppedFingers.insert(press->id);
    return true;
  }
  if (const auto* lift = std::get_if<FingerLifted>(&event)) {
    if (droppedFingers.erase(lift->id) > 0) return true;
  } else if (const auto* move = std::get_if<FingerMoved>(&event)) {
    if (droppedFingers.contains(move->id)) return true;
    // The finger's moves in a row come to one: it is where the last one took it.
    const auto last = std::ranges::find_if(queue.rbegin(), queue.rend(), [&](const InputEvent& queued) {
      return FingerOf(queued) == move->id || std::holds_alternative<FocusLost>(queued);
    });
    if (last != queue.rend() && std::holds_alternative<FingerMoved>(*last)) {
      std::get<FingerMoved>(*last).position = move->position;
      return true;
    }
  } else if (std::holds_alternative<FocusLost>(event)) {
    droppedFingers.clear();  // Their releases go to another window.
  }
  return queue.size() >= kLongestQueue && !EndsSomething(event);
}

// A release ends something while its press is down, or queued, and not yet released.
bool InputState::EndsSomething(const InputEvent& event) {
  if (const auto* lift = std::get_if<FingerLifted>(&event)) {
    const auto last = std::ranges::find_if(queue.rbegin(), queue.rend(), [&](const InputEvent& queued) {
      return FingerOf(queued) == lift->id && !std::holds_alternative<FingerMoved>(queued);
    });
    if (last != queue.rend()) return std::holds_alternative<FingerPressed>(*last);
    return std::ranges::any_of(tracker.Fingers(),
                               [&](const Finger& finger) { return finger.id == lift->id && !finger.wentUp; });
  }
  if (const auto* key = std::get_if<KeyChanged>(&event)) {
    if (key->isDown) return false;
    const auto last = std::ranges::find_if(queue.rbegin(), queue.rend(), [&](const InputEvent& queued) {
      const auto* change = std::get_if<KeyChanged>(&queued);
      return change && change->key == key->key;
    });
    if (last != queue.rend()) return std::get<KeyChanged>(*last).isDown;
    return heldKeys.contains(key->key);
  }
  return std::holds_alternative<FocusLost>(event) &&
         (queue.empty() || !std::holds_alternative<FocusLost>(queue.back()));
}

void InputState::BeginFrame() {
  tracker.BeginFrame(Time::Real());
  pressedKeys.clear();
  wheelNotches = {};
  typedText.clear();
  ApplyQueue();

  for (Finger& finger : tracker.Fingers()) {
    finger.isOverUi = uiCovers && uiCovers(finger.screenPosition);
    if (finger.wentDown) finger.startedOverUi = finger.isOverUi;
  }
  RaiseFingerEvents();
}

// Each finger's events wait for that finger alone, so a flood of presses holds up no key and no other finger.
// A loss of focus waits for everything before it, and everything after it waits for it.
void InputState::ApplyQueue() {
  std::set<FingerId> waiting;
  for (size_t index = 0; index < queue.size();) {
    const std::optional<FingerId> finger = FingerOf(queue[index]);
    if (std::holds_alternative<FocusLost>(queue[index]) && (!waiting.empty() || MustWait(queue[index])))
      break;
    if (finger && (waiting.contains(*finger) || MustWait(queue[index]))) {
      waiting.insert(*finger);
      ++index;
      continue;
    }
    const InputEvent event = std::move(queue[index]);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    if (interceptor && interceptor(event)) continue;
    std::visit([this](const auto& each) { Apply(each); }, event);
  }
}

bool InputState::MustWait(const InputEvent& event) {
  if (std::holds_alternative<FocusLost>(event))
    return std::ranges::any_of(tracker.Fingers(), &Finger::wentDown);
  return std::visit(
      [this](const auto& each) {
        if constexpr (requires { each.id; }) return tracker.IsBusy(each.id);
        return false;
      },
      event);
}

void InputState::RaiseFingerEvents() {
  const std::span<const Finger> fingers = tracker.Fingers();
  if (fingers.empty()) return;

  Touch::BeforeFingerEvents.Raise();
  for (const Finger& finger : fingers) {
    if (finger.wentDown) Touch::OnFingerDown.Raise(finger);
  }
  for (const Finger& finger : fingers) Touch::OnFingerUpdate.Raise(finger);
  for (const Finger& finger : fingers) {
    if (finger.wentUp) Touch::OnFingerUp.Raise(finger);
  }
}

void InputState::Apply(const FingerPressed& event) {
  if (event.id == kMouseFinger) mousePosition = event.position;
  tracker.Press(event.id, event.position);
}

void InputState::Apply(const FingerMoved& event) {
  if (event.id == kMouseFinger) mousePosition = event.position;
  tracker.Move(event.id, event.position);
}

void InputState::Apply(const FingerLifted& event) {
  tracker.Lift(event.id);
}

void InputState::Apply(const KeyChanged& event) {
  if (!event.isDown) {
    heldKeys.erase(event.key);
  } else if (heldKeys.insert(event.key).second) {
    if (keyTaker) return keyTaker(event.key);
    pressedKeys.insert(event.key);
  }
}

void InputState::Apply(const WheelTurned& event) {
  wheelNotches += event.notches;
}

void InputState::Apply(const TextTyped& event) {
  typedText += event.text;
}

void InputState::Apply(const FocusLost&) {
  tracker.CancelAll();
  heldKeys.clear();
}

}  // namespace morvane
