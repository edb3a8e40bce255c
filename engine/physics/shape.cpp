/*
 * Carries a shape through a matrix and leaves the tests to Box2D. The shape holds its own place
 * and angle, so both tests pass transforms that do nothing.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_shape.h"

namespace morvane {
namespace {

b2Transform Unmoved() {
  return {b2Vec2(0, 0), b2Rot(0)};
}

}  // namespace

Shape Shape::Transformed(const Mat4& transform) const {
  const Vec2 across(transform * Vec4(std::cos(radians), std::sin(radians), 0, 0));
  const Vec2 up(transform * Vec4(-std::sin(radians), std::cos(radians), 0, 0));
  // Lengths lose the sign: a scale of (-2, 3) on an unturned box gives factors 2 and 3, and the
  // angle becomes 180 degrees.
  Vec2 scale(glm::length(across), glm::length(up));
  if (kind == Kind::Circle) scale = Vec2(std::max(scale.x, scale.y));
  return {kind, Vec2(transform * Vec4(centre, 0, 1)), halfSize * scale, std::atan2(across.y, across.x)};
}

bool Shape::Contains(Vec2 point) const {
  return Box2dShape(*this).Get()->TestPoint(Unmoved(), ToBox2d(point));
}

bool Shape::Overlaps(const Shape& other) const {
  return b2TestOverlap(Box2dShape(*this).Get(), 0, Box2dShape(other).Get(), 0, Unmoved(), Unmoved());
}

}  // namespace morvane
