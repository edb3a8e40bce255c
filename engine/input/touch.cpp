/*
 * Gives access to the fingers and the UI test kept in the current InputState.
 */
#include "engine/input/touch.h"

#include <algorithm>

#include "engine/input/input_state.h"

namespace morvane {

std::span<const Finger> Touch::Fingers() {
  return InputState::Current().tracker.Fingers();
}

int Touch::FingerCount() {
  // Fingers that lifted in this frame are still listed, so they are left out.
  return static_cast<int>(std::ranges::count(Fingers(), false, &Finger::wentUp));
}

void Touch::SetUiTest(std::function<bool(Vec2)> coversPoint) {
  InputState::Current().uiCovers = std::move(coversPoint);
}

}  // namespace morvane
