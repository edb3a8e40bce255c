#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/graphics/image.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scratch_mask.h"

namespace morvane {

// A picture that a finger rubs away. How much is gone is measured when the finger lifts.
class ScratchCard final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  Rect Area() const override;

  // The action runs once, after the first stroke that leaves more than that share erased.
  void SetErasing(Callback<> action, float threshold);
  // From 0 to 1, as of the last stroke. The clear parts of the picture do not count.
  float ErasedShare() const { return erasedShare; }

 private:
  void Paint(DrawList& list, const Mat4& toScreen, Color tint) override;
  bool Catches(Vec2 point) const override { return Area().Contains(point); }
  bool TakesPresses() const override { return true; }
  void OnPressBegan(Vec2 position) override;
  void OnPressMoved(Vec2 position, bool over) override;
  void OnPressEnded(Vec2 position, bool over) override;

  void Coat();
  Vec2 CellAt(Vec2 screenPosition) const;

  Image image;
  float brushRadius = 36;
  float erasedValueForComplete = 0.5f;
  bool isEventFired = false;
  Callback<> onComplete;
  float erasedShare = 0;

  // These are made at the first touch.
  Bitmap coating;
  std::optional<ScratchMask> mask;
  TexturePtr scratched;
  bool scratchedIsStale = true;
  Vec2 lastCell{0};
};

}  // namespace morvane
