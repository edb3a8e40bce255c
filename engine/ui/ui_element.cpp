/*
 * Converts between an element's own coordinates and screen pixels, by way of the world and the
 * current view.
 */
#include "engine/ui/ui_element.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace morvane {

Rect UiElement::Area() const {
  return RectTransform::AreaOf(Self());
}

Rect UiElement::ScreenAreaOf(const Rect& area) const {
  const View view = View::Current();
  const auto onScreen = [&](Vec2 point) { return view.WorldToScreen(Vec2(Self().ToWorld(Vec3(point, 0)))); };

  Rect around = Rect::Around(onScreen(area.min), Vec2(0));
  // Under a rotation any corner may be the outermost, so two opposite ones would not do.
  for (const Vec2 corner : {Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)}) {
    const Vec2 pixel = onScreen(corner);
    around = {glm::min(around.min, pixel), glm::max(around.max, pixel)};
  }
  return around;
}

Vec2 UiElement::ScreenToLocal(Vec2 screenPosition) const {
  // A screen point has no depth, so it takes that of the object.
  return Vec2(Self().ToLocal(Vec3(View::Current().ScreenToWorld(screenPosition), Self().Position().z)));
}

}  // namespace morvane
