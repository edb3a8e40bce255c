/*
 * Finds a child of a view by name and stretches an image over its parent.
 */
#include "sdk/foundation/views/view_extensions.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace morvane::sdk {

Ref<SceneObject> ViewExtensions::FindInChildren(const Component& view, std::string_view name) {
  for (const Ref<SceneObject>& child : view.Self().Children()) {
    // Among children of the same name the first one wins.
    if (child->Name() == name) return child;
  }
  return nullptr;
}

void ViewExtensions::SetOverlayFillPanel(UiImage& image) {
  // Just under one step of an 8-bit channel, 1/255, yet not zero.
  constexpr float kFaintestAlpha = 1.0f / 256;
  image.SetColor(kBlack.WithAlpha(kFaintestAlpha));

  Ref<RectTransform> rect = image.Self().Get<RectTransform>();
  if (!rect) rect = image.Self().Add<RectTransform>();
  rect->SetAnchor(kFillParent);
  // With the anchors filling the parent, a size delta of zero makes the image exactly as large as
  // the parent.
  rect->SetSizeDelta(Vec2(0));
  rect->SetAnchoredPosition(Vec2(0));
}

}  // namespace morvane::sdk
