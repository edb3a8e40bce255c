#pragma once

#include <span>

#include "engine/graphics/draw_list.h"

namespace morvane {

// A point of a ribbon's centre line. Position and width are in screen pixels.
struct RibbonPoint {
  Vec2 position;
  float width = 0;
  Color color;
};

// Adds a stroke through `points`, with smooth edges, round ends and round corners. One point makes a dot.
void AddRibbon(DrawList& list, std::span<const RibbonPoint> points);

}  // namespace morvane
