/*
 * Measures the children that count, fits the object's own rectangle to their total length if
 * asked, and only then sets their positions along the line, centred in what the padding leaves.
 */
#include "engine/ui/stack.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace morvane {
namespace {

std::vector<Ref<RectTransform>> ItemsOf(const SceneObject& object, int axis) {
  std::vector<Ref<RectTransform>> items;
  for (const Ref<SceneObject>& child : object.Children()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    if (!rect || !child->ActiveSelf() || child->Doomed()) continue;
    rect->Refit();
    if (rect->Size()[axis] > 0) items.push_back(rect);
  }
  return items;
}

}  // namespace

void Stack::Describe(Fields& fields) {
  fields.Optional("direction", direction);
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("fit", fit);
}

void Stack::Arrange() {
  // A call that comes in while one is running, such as from `OnResized`, returns at once.
  if (std::exchange(arranging, true)) return;
  const bool down = direction == StackDirection::Down;
  const int axis = down ? 1 : 0;
  std::vector<Ref<RectTransform>> items = ItemsOf(Self(), axis);
  // The cursor below climbs with y, so the last child is placed first and the first ends on top.
  if (down) std::ranges::reverse(items);

  // The loop adds one spacing too many, which is taken off here: lengths 30 and 50 with spacing 10
  // give -10 + 40 + 60 = 90.
  float length = items.empty() ? 0 : -spacing;
  for (const Ref<RectTransform>& item : items) length += item->Size()[axis] + spacing;
  const Ref<RectTransform> own = Self().Get<RectTransform>();
  if (fit && own) own->SetLength(axis, length + padding.Total()[axis]);

  float cursor = padding.Inside(Area()).Center()[axis] - length / 2;
  for (const Ref<RectTransform>& item : items) {
    Vec3 position = item->Self().LocalPosition();
    position[axis] = cursor - item->Area().min[axis];
    item->Self().SetLocalPosition(position);
    cursor += item->Size()[axis] + spacing;
  }
  arranging = false;
}

}  // namespace morvane
