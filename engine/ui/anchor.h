#pragma once

#include "engine/content/reader.h"
#include "engine/core/math.h"

namespace morvane {

// A point of a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 ShareOf(Alignment alignment);

// Where a rectangle holds on to its parent, in shares of the parent. Along an axis on which the two differ,
// it stretches with the parent.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

inline constexpr Anchor kFillParent{Vec2(0), Vec2(1)};

// An `Alignment`; Fill; TopEdge, BottomEdge, LeftEdge or RightEdge; Row or Column, which stretch through the
// middle; or [minX, minY, maxX, maxY].
template <>
struct Codec<Anchor> {
  static void Read(const Node& node, Anchor& value, Reader& reader);
};

}  // namespace morvane
