#pragma once

#include <optional>

#include "engine/graphics/camera.h"

namespace morvane::game {

// The view of the room for an end page: the one nearest `now` that shows `subject` whole between the page's
// bands and clear of the screen's sides, zoomed out only as far as that needs, and never past `room`, where
// the backdrop ends. Where the room is too small for that, the subject's middle comes as near the stage's as
// the room allows. `stage` is the part of the screen that the page leaves free, in shares of the screen from
// its bottom left. All else is in world units; `aspect` is the screen's width over its height.
View FrameFor(const Rect& subject, const View& now, float aspect, const Rect& stage, const Rect& room);

}  // namespace morvane::game
