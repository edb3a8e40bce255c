#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/tinted.h"

namespace morvane {

// Shows an image, with its pivot on the object.
class Sprite final : public Renderer, public ITinted {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  void Preload() const override;

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }

  // The upright box around the image in the world, without its overscan.
  Rect Bounds() const;

  Image image;
  Color color;
  Color dye;  // Multiplies `color`, and stays as it is whatever tints or fades the sprite.
  bool flipX = false;
  bool flipY = false;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // Slides the picture within its frame, in shares of its size. What leaves on one side comes in on the
  // other.
  Vec2 textureOffset{0, 0};

  // Continues the top and bottom rows this many units further, so that a backdrop never shows a gap.
  float overscan = 0;

 private:
  Mat4 Flipped(Mat4 matrix) const;
};

// The opaque parts of its image are where sprites with a mask interaction show, or do not. It is not seen
// itself.
class SpriteMask final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  void Preload() const override;

  Image image;
};

}  // namespace morvane
