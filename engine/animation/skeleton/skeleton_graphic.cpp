/*
 * Draws a skeleton as a graphic, with its own colour multiplied by the tint it is painted with,
 * and sets the unit scale to the pixels per unit of images.
 */
#include "engine/animation/skeleton/skeleton_graphic.h"

#include "engine/content/fields.h"
#include "engine/graphics/image.h"

namespace morvane {

SkeletonGraphic::SkeletonGraphic() {
  unitScale = Image::kPixelsPerUnit;
}

void SkeletonGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeSkeleton(fields);
  fields.Method("Play", this, &SkeletonGraphic::Play);
  fields.Method("Loop", this, &SkeletonGraphic::Loop);
}

void SkeletonGraphic::Paint(DrawList& list, const Mat4& toScreen, Color tint) {
  DrawSkeleton(list, toScreen, GetColor() * tint);
}

}  // namespace morvane
