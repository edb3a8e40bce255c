#pragma once

#include "engine/core/math.h"

namespace morvane {

// The part of a window that the game fills: all of it for shapes from 9:21 to 3:4, and otherwise the largest
// such shape, in the middle.
class PlayArea {
 public:
  explicit PlayArea(glm::ivec2 windowPixels);

  // The top left corner, y down, of an area of `size` in the middle of a window.
  static glm::ivec2 CornerOf(glm::ivec2 size, glm::ivec2 windowPixels) { return (windowPixels - size) / 2; }

  glm::ivec2 Size() const { return size; }

  // The screen position of a point given as shares of the window's width and height, from its top left.
  Vec2 ToScreen(Vec2 shareOfWindow) const;

 private:
  glm::ivec2 window;
  glm::ivec2 size;
};

}  // namespace morvane
