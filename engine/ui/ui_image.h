#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/graphic.h"
#include "engine/ui/insets.h"

namespace morvane {

// The side of an image that is still shown when it is nearly empty.
enum class FillFrom { Left, Right, Bottom, Top };

// A picture over its object's rectangle, or at its own size when that has none. Without a picture it is a
// plain colour. It catches touches unless it is wholly transparent.
class UiImage final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  Rect Area() const override;
  bool Catches(Vec2 point) const override;
  void Preload() const override;

  // `Image::FromTexture` makes one of downloaded pixels or of a video.
  Image image;
  // The borders that keep their size while the rest stretches, in the picture's own pixels.
  Insets slice;
  // Fits the picture into the rectangle instead of stretching it.
  bool keepAspect = false;
  // The share of it that is shown.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool blocksTouches = true;

 private:
  void Paint(DrawList& list, const Mat4& toScreen, Color tint) override;
  Rect FilledPart(Rect area) const;
  // Borders that do not fit shrink alike in both directions, so that corners stay round.
  float BorderScale(const Rect& area) const;
  // The size at which the whole picture is drawn, before it is cut into its slices.
  Vec2 WholeSize(const Rect& area) const;
};

// Where a picture goes on an object: over its rectangle, or around its own pivot if that has no size.
Rect PictureArea(const SceneObject& object, const Image& image);

}  // namespace morvane
