/*
 * Computes an object's rectangle from its parent's, its anchors and its own size, and passes
 * changes on. Setters store a value and call Refit, which moves the object along with its anchor
 * and calls Resize. A new size refits the rectangles below first, then tells the object's own
 * elements, then the parent's. An unchanged size ends the chain, which keeps repeated calls cheap.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_element.h"

namespace morvane {
namespace {

// Hidden objects too: a script may place one before it shows it.
void RefitChildren(const SceneObject& object) {
  for (const Ref<SceneObject>& child : object.Children()) {
    if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
      rect->Refit();
    } else {
      RefitChildren(*child);
    }
  }
}

void Tell(const SceneObject& object, void (UiElement::*news)()) {
  for (const Ref<UiElement>& element : object.GetAll<UiElement>()) {
    if (element->Live() && !element->Doomed()) (element.Get()->*news)();
  }
}

}  // namespace

Rect RectTransform::AreaOf(const SceneObject& object) {
  const Ref<RectTransform> rect = object.Get<RectTransform>();
  return rect ? rect->area : Rect();
}

void RectTransform::Describe(Fields& fields) {
  fields.Optional("anchor", anchor);
  fields.Optional("size", sizeDelta);
  fields.Optional("pivot", pivot);
  fields.Optional("margin", margin);
}

void RectTransform::SetLength(int axis, float length) {
  Vec2 delta = sizeDelta;
  // Takes off what the anchors already span: if they lie at 0.25 and 0.75 of a parent 400 wide,
  // they span 200, so a length of 300 needs a delta of 100.
  delta[axis] = length - (anchor.max - anchor.min)[axis] *
                             (fittedParent ? margin.Inside(AreaOf(*fittedParent)).Size()[axis] : 0);
  SetSizeDelta(delta);
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Refit();
}

Vec2 RectTransform::AnchoredPosition() {
  Refit();
  return Vec2(Self().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  // The offset is added to the anchor's place, which must be current first.
  Refit();
  Self().SetLocalPosition(Vec3(anchorPoint + value, Self().LocalPosition().z));
}

void RectTransform::SetAnchor(Anchor value) {
  anchor = value;
  Refit();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Refit();
}

void RectTransform::Refit() {
  if (detached) return;
  const Ref<SceneObject> parent = Self().Parent();
  const Rect frame = margin.Inside(parent ? AreaOf(*parent) : Rect());
  const Rect held{frame.min + frame.Size() * anchor.min, frame.min + frame.Size() * anchor.max};
  const Vec2 point = held.min + held.Size() * Pivot();

  // Whoever gives an object a new parent has also said where it is to be.
  const bool newParent = fitted && parent != fittedParent;
  // Moving by the anchor's own shift keeps the distance to it: if a right-hand anchor goes from
  // 200 to 300, the object moves by 100. On the first fit the old anchor point is 0, so the
  // position set until then becomes the distance from the anchor.
  if (!newParent) Self().SetLocalPosition(Self().LocalPosition() + Vec3(point - anchorPoint, 0));
  anchorPoint = point;
  fittedParent = parent;
  Resize(glm::max(held.Size() + sizeDelta, Vec2(0)));
  // Resize returns early when the size is unchanged, and the new parent must hear of its child
  // even then.
  if (newParent) TellParent();
}

void RectTransform::Detach(Vec2 size) {
  // From here on Refit does nothing, so the parent no longer affects this rectangle.
  detached = true;
  anchor = {};
  pivot.reset();
  Resize(size);
}

// A bar along an edge hangs from that edge, and everything else from its middle.
Vec2 RectTransform::Pivot() const {
  if (pivot) return *pivot;
  const glm::bvec2 stretches = glm::notEqual(anchor.min, anchor.max);
  // Chosen per axis: anchors from (0, 1) to (1, 1) stretch along x, which gives a pivot of (0.5,
  // 1), the middle of the top edge.
  return glm::any(stretches) ? glm::mix(anchor.min, Vec2(0.5f), stretches) : Vec2(0.5f);
}

void RectTransform::Resize(Vec2 size) {
  const Rect resized{-size * Pivot(), size * (1.0f - Pivot())};
  // The first call goes through even if the size equals the initial empty area.
  if (std::exchange(fitted, true) && resized == area) return;
  // Stored before the children refit, because they read it through AreaOf.
  area = resized;
  RefitChildren(Self());
  Tell(Self(), &UiElement::OnResized);
  if (Live()) TellParent();
}

void RectTransform::TellParent() const {
  const Ref<SceneObject> parent = Self().Parent();
  if (parent && parent->ActiveInHierarchy()) Tell(*parent, &UiElement::OnChildChanged);
}

}  // namespace morvane
