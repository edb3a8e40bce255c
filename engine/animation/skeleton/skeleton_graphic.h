#pragma once

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace morvane {

// A skeleton inside a canvas, with its root on the object's pivot. As with images, one pixel of its drawings
// takes up one canvas unit.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
 public:
  SkeletonGraphic();

  void Describe(Fields& fields) override;
  void Validate() override { ValidateSkeleton(); }
  void Preload() const override { PreloadSkeleton(PictureScale()); }

 private:
  void OnEnable() override { StartAnimating(*this); }
  void OnDisable() override { StopAnimating(); }
  void Paint(DrawList& list, const Mat4& toScreen, Color tint) override;
};

}  // namespace morvane
