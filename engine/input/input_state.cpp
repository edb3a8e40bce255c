#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/input/touch.h"

namespace morvane {
namespace {

PerRun<InputState> state;

}  // namespace

InputState& InputState::Current() {
  return *state;
}

InputState::InputState() {
  Frame::Input.Add(this, &InputState::BeginFrame);
  Frame::FocusChanged.Add(this, [this](bool hasFocus) {
    if (!hasFocus) queue.emplace_back(FocusLost{});
  });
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

void InputState::ApplyQueue() {
  while (!queue.empty() && !MustWait(queue.front())) {
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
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
