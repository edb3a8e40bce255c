#pragma once

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/tinted.h"

namespace morvane {

// An animated character, animal or machine in the world. It moves while it is enabled.
class Skeleton final : public Renderer, public ITinted, public SkeletonPlayer {
 public:
  void Describe(Fields& fields) override;
  void Validate() override { ValidateSkeleton(); }

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  // Unlike a disabled skeleton, a hidden one goes on playing and raising its events.
  bool Visible() const { return visible; }
  void SetVisible(bool value) { visible = value; }

  void Draw(DrawList& list) override;
  void Preload() const override;

  // The upright box around what it shows now, in the world. Empty while it shows nothing.
  std::optional<Rect> Bounds() const;
  // Each of its pictures that it shows now, placed in the world.
  std::vector<PlacedImage> Shown() const;

 private:
  void OnEnable() override { StartAnimating(*this); }
  void OnDisable() override { StopAnimating(); }

  Color color;
  bool visible = true;
};

}  // namespace morvane
