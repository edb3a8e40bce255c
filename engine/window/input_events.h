#pragma once

#include <optional>

#include "engine/input/input_event.h"
#include "engine/sdl/play_area.h"

union SDL_Event;

namespace morvane {

// What a window's event means to the game, if anything. The mouse is reported in the desktop's units, in
// which the window measures `windowUnits`.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const PlayArea& playArea, Vec2 windowUnits);

}  // namespace morvane
