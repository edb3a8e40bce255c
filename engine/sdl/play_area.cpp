/*
 * Fits the game's area into a window and turns window positions, y down, into screen positions, y
 * up.
 */
#include "engine/sdl/play_area.h"

namespace morvane {
namespace {

constexpr glm::ivec2 kWidestShape{3, 4};
constexpr glm::ivec2 kTallestShape{9, 21};

}  // namespace

PlayArea::PlayArea(glm::ivec2 windowPixels) : window(windowPixels) {
  // A 1920x1080 window allows at most 810 by 4480, so the area becomes 810x1080.
  const glm::ivec2 largest{window.y * kWidestShape.x / kWidestShape.y,
                           window.x * kTallestShape.y / kTallestShape.x};
  size = glm::max(glm::min(window, largest), 1);
}

Vec2 PlayArea::ToScreen(Vec2 shareOfWindow) const {
  const Vec2 pixel = shareOfWindow * Vec2(window) - Vec2(CornerOf(size, window));
  return {pixel.x, static_cast<float>(size.y) - pixel.y};
}

}  // namespace morvane
