/*
 * Translates the engine's vectors and shapes into Box2D's types, for circles and turned boxes.
 */
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/shape.h"

namespace morvane {

inline b2Vec2 ToBox2d(Vec2 vector) {
  return {vector.x, vector.y};
}
inline Vec2 FromBox2d(b2Vec2 vector) {
  return {vector.x, vector.y};
}

// A `Shape` in Box2D's terms. Only the physics layer's own sources include this.
class Box2dShape {
 public:
  // Both members are filled whatever the kind, and `Get` picks between them. A circle takes its
  // radius from `halfSize.x` alone.
  explicit Box2dShape(const Shape& shape) : isCircle(shape.kind == Shape::Kind::Circle) {
    circle.m_p = ToBox2d(shape.centre);
    circle.m_radius = shape.halfSize.x;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToBox2d(shape.centre), shape.radians);
  }

  // Points into this object, so it must not outlive it.
  const b2Shape* Get() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &box; }

 private:
  bool isCircle;
  b2CircleShape circle;
  b2PolygonShape box;
};

}  // namespace morvane
