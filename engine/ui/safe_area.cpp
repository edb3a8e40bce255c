/*
 * Sets its object's anchors to the safe area as shares of the screen's size, at the start and
 * after each screen change.
 */
#include "engine/ui/safe_area.h"

#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace morvane {

void SafeArea::Awake() {
  if (!Self().Get<RectTransform>()) Self().Add<RectTransform>();
  Screen::Changed.Add(this, &SafeArea::Apply);
  Apply();
}

void SafeArea::Apply() {
  const Rect safe = Screen::SafeArea();
  Self().Get<RectTransform>()->SetAnchor({safe.min / Screen::Size(), safe.max / Screen::Size()});
}

}  // namespace morvane
