#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"
#include "engine/ui/insets.h"

namespace morvane {

// Gives its object a rectangle that holds on to its parent's. The object's own place is the rectangle's
// pivot, and may be moved and tweened like any other; in content, `at` counts from the anchor.
//
// Every change is passed on at once, so measures are always current and an unchanged rectangle costs nothing.
class RectTransform final : public Component {
 public:
  // The object's rectangle in its own coordinates. Without one it is a point.
  static Rect AreaOf(const SceneObject& object);

  void Describe(Fields& fields) override;

  Rect Area() const { return area; }
  Vec2 Size() const { return area.Size(); }
  // Along one axis (0 is x), whether or not it stretches.
  void SetLength(int axis, float length);

  // What is added to the distance between the anchors: the size itself, unless it stretches.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  // From the anchor to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value);

  // These two keep the anchored position.
  Anchor GetAnchor() const { return anchor; }
  void SetAnchor(Anchor value);
  void SetPivot(Vec2 value);

  // Brings the rectangle in line with its parent's. Only needed to resize one that was given another parent.
  void Refit();

 private:
  friend class Canvas;

  void Awake() override { Refit(); }
  void OnEnable() override { TellParent(); }
  void OnDisable() override { TellParent(); }

  // For a canvas that covers the screen, whatever is above it.
  void Detach(Vec2 size);
  Vec2 Pivot() const;
  void Resize(Vec2 size);
  void TellParent() const;

  Anchor anchor;
  Vec2 sizeDelta{0};
  std::optional<Vec2> pivot;
  // Makes the parent's rectangle count as smaller.
  Insets margin;

  Rect area;
  // The anchor's place in the parent's coordinates, which the object's local position includes.
  Vec2 anchorPoint{0};
  Ref<SceneObject> fittedParent;
  bool fitted = false;
  bool detached = false;
};

}  // namespace morvane
