#include "engine/animation/skeleton/skeleton.h"

#include "engine/content/fields.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"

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

void Skeleton::Preload() const {
  PreloadSkeleton(PictureScale());
}

void Skeleton::OnEnable() {
  Frame::Animation.Add(this, &Skeleton::Animate);
}

void Skeleton::OnDisable() {
  Frame::Animation.Remove(this, &Skeleton::Animate);
}

// An earlier handler of this very frame may have switched it off.
void Skeleton::Animate() {
  if (Live()) Advance(Time::Delta());
}

}  // namespace morvane
