#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace morvane {

// A dynamic body falls and bounces. A kinematic one moves only by its velocity, or as its object is moved.
enum class BodyType { Dynamic, Kinematic };

// Lets physics move its object, whose solid colliders are the body. A solid collider without one is a wall.
class RigidBody final : public Component {
 public:
  void Describe(Fields& fields) override;

  BodyType bodyType = BodyType::Dynamic;
  Vec2 velocity{};
  float angularVelocity = 0;  // Degrees a second, counter-clockwise.
  float gravityScale = 1;
  float bounciness = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace morvane
