#pragma once

#include "engine/core/math.h"

namespace morvane {

// The area that a collider covers: a turned box, or a circle whose radius is `halfSize.x`.
struct Shape {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vec2 centre{};
  Vec2 halfSize{};
  float radians = 0;

  // A mirrored shape stays right side out. A circle takes the greater of the two scales.
  Shape Transformed(const Mat4& transform) const;

  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other) const;

  bool operator==(const Shape&) const = default;
};

}  // namespace morvane
