/*
 * Draws an element by handing its subclass a transform and tint once the clip is set, and skips it
 * when its colour and tint leave nothing visible.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace morvane {

void Graphic::Describe(Fields& fields) {
  fields.Optional("color", color);
}

float Graphic::PictureScale() const {
  const Ref<Canvas> canvas = Self().GetInParents<Canvas>();
  const Mat4 toCanvas = canvas ? glm::inverse(canvas->Self().LocalToWorld()) : Mat4(1);
  const Vec2 scales = ScaleOf(toCanvas * Self().LocalToWorld());
  const float scale = std::max(scales.x, scales.y);
  // An object scaled to zero counts as 1, so that images are not rasterised for no size.
  return scale > 0 ? scale : 1;
}

void Graphic::Draw(DrawList& list, const UiState& state) {
  if (color.a * state.tint.a <= 0) return;
  list.SetClip(state.clip == Screen::Bounds() ? std::nullopt : std::optional(state.clip));
  Paint(list, state.worldToScreen * Self().LocalToWorld(), state.tint);
}

}  // namespace morvane
