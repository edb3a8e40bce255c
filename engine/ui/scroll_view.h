#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace morvane {

// Shows a part of its content, one of its object's children, which a finger drags and flings and the wheel
// turns. Scripts may move the content too. It is kept covering the view, or at the top left if it is smaller.
class ScrollView final : public Clipper {
 public:
  void Describe(Fields& fields) override;

  Ref<RectTransform> Content() const { return content; }

  // From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Brings an object of the content as near to the middle as it can come.
  void CenterOn(const SceneObject& object);

  bool CanScroll() const { return Slack() != Vec2(0); }
  // Whether it is gliding so fast that a touch is meant to stop it.
  bool IsFlung() const;
  void StopMovement() { velocity = {}; }

  // With the normalized position, late in each frame in which that has changed.
  UiEvent<Vec2> onValueChanged;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  bool Catches(Vec2 point) const override { return Area().Contains(point); }
  void OnPressBegan(Vec2 position) override;
  void OnPressMoved(Vec2 position, bool over) override;
  void OnPressEnded(Vec2 position, bool over) override;

  // The content's rectangle in the view's coordinates.
  Rect ContentArea() const;
  // How far the content can travel.
  Vec2 Slack() const;
  // Returns how far it really went.
  Vec2 MoveContent(Vec2 distance);
  void Glide();
  void FollowWheel();
  void PlaceThumb() const;

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  // Spans the share of its parent's height that is in view.
  Ref<RectTransform> thumb;

  // In its own coordinates, while it is dragged.
  std::optional<Vec2> finger;
  Vec2 velocity{0};
  // What the wheel has asked for and the content has yet to travel.
  Vec2 wheelDistance{0};
  std::optional<Vec2> reportedPosition;
};

}  // namespace morvane
