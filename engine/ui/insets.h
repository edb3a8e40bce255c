#pragma once

#include "engine/content/reader.h"
#include "engine/core/math.h"

namespace morvane {

// A distance from each edge of a rectangle.
struct Insets {
  Vec2 bottomLeft{0};
  Vec2 topRight{0};

  Vec2 Total() const { return bottomLeft + topRight; }
  Rect Inside(const Rect& outer) const { return {outer.min + bottomLeft, outer.max - topRight}; }
};

// One number for all edges, [horizontal, vertical], or [left, top, right, bottom].
template <>
struct Codec<Insets> {
  static void Read(const Node& node, Insets& value, Reader& reader);
};

}  // namespace morvane
