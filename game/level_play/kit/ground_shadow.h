#pragma once

#include "engine/graphics/sprite.h"

namespace morvane::game {

// The shadow under the sprite on the same object, which is listed after it. The ground is where the sprite
// first stands. The shadow stays down there, and fades as the sprite leaves it.
class GroundShadow final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  void Preload() const override { image.Preload(); }

 private:
  void Start() override;

  Image image;
  float width = 0.95f;  // As a share of the sprite's.
  float lift = 0.08f;   // From the picture's lower edge up to where it touches the ground.

  Ref<Sprite> owner;
  Vec3 restingPlace{0};  // The object's, in its parent.
  Rect restingBounds;    // The sprite's, around the object.
};

}  // namespace morvane::game
