/*
 * Forwards each static call to the run's current InputState, which does the queueing and holds the
 * results; nothing is stored here.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

namespace morvane {

void Input::Post(InputEvent event) {
  InputState::Current().Post(std::move(event));
}

void Input::SetInterceptor(std::function<bool(const InputEvent&)> interceptor) {
  InputState::Current().interceptor = std::move(interceptor);
}

void Input::TakeKeys(Callback<Key> taker) {
  InputState::Current().keyTaker = std::move(taker);
}

bool Input::WasPressed(Key key) {
  return InputState::Current().pressedKeys.contains(key);
}

// A key that went to the taker is held too, although WasPressed stays false for it.
bool Input::IsHeld(Key key) {
  return InputState::Current().heldKeys.contains(key);
}

Vec2 Input::WheelNotches() {
  return InputState::Current().wheelNotches;
}

const std::string& Input::TypedText() {
  return InputState::Current().typedText;
}

Vec2 Input::MousePosition() {
  return InputState::Current().mousePosition;
}

}  // namespace morvane
