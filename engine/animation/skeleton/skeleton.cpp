/*
 * Shows a skeleton in the world by handing the object's transform and colour to the shared
 * skeleton code. `visible` is tested here, before that code is asked for anything, so a hidden
 * skeleton draws nothing and reports neither bounds nor pictures. Preloading ignores it, so a
 * hidden skeleton's pictures are prepared too.
 */
#include "engine/animation/skeleton/skeleton.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void Skeleton::Describe(Fields& fields) {
  Renderer::Describe(fields);
  DescribeSkeleton(fields);
  fields.Optional("color", color);
  fields.Optional("visible", visible);
  fields.Method("Play", this, &Skeleton::Play);
  fields.Method("Loop", this, &Skeleton::Loop);
  fields.Method("SetVisible", this, &Skeleton::SetVisible);
}

void Skeleton::Draw(DrawList& list) {
  if (visible) DrawSkeleton(list, ToScreen(list), color);
}

std::optional<Rect> Skeleton::Bounds() const {
  return visible ? SkeletonBounds(Self().LocalToWorld()) : std::nullopt;
}

std::vector<PlacedImage> Skeleton::Shown() const {
  return visible ? SkeletonShown(Self().LocalToWorld()) : std::vector<PlacedImage>();
}

void Skeleton::Preload() const {
  PreloadSkeleton(PictureScale());
}

}  // namespace morvane
