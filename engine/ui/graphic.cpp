#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void Graphic::Describe(Fields& fields) {
  fields.Optional("color", color);
}

void Graphic::Draw(DrawList& list, const UiState& state) {
  if (color.a * state.tint.a <= 0) return;
  list.SetClip(state.clip == Screen::Bounds() ? std::nullopt : std::optional(state.clip));
  Paint(list, state.worldToScreen * Self().LocalToWorld(), state.tint);
}

}  // namespace morvane
