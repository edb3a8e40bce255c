#pragma once

#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace morvane {

// An area that moves, turns and scales with its object. While it is enabled, queries, triggers and bodies
// meet it where the object is at that very moment.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual Shape LocalShape() const = 0;
  Shape WorldShape() const;

  Vec2 offset{};
  // A trigger stops nothing, and reports what enters it.
  bool isTrigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Without a size it fits its object's sprite, whichever image that shows.
class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  Shape LocalShape() const override;

  // Before the object's scale.
  Vec2 Size() const { return LocalShape().halfSize * 2.0f; }

  std::optional<Vec2> size;
  // Added on every side, so that a small prop is easy to hit.
  float padding = 0;

 private:
  Rect SpriteArea() const;
};

// A disc.
class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape LocalShape() const override { return {Shape::Kind::Circle, offset, Vec2(radius)}; }

  float radius = 0.5f;
};

}  // namespace morvane
