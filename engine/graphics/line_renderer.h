#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace morvane {

// Draws a stroke of one width and colour through its points.
class LineRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  std::vector<Vec2> points;

  // Whether the points are in the world, or move with the object.
  bool worldSpace = true;
  float width = 0.1f;
  Color color;
};

}  // namespace morvane
