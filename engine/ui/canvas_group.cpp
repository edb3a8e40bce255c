/*
 * Narrows the state that a canvas hands down, so an inner group cannot give back touches that an
 * outer one took.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace morvane {

void CanvasGroup::Describe(Fields& fields) {
  fields.Optional("alpha", color.a);
  fields.Optional("interactable", interactable);
  fields.Optional("blocksTouches", blocksTouches);
}

void CanvasGroup::Affect(UiState& state) const {
  state.tint = state.tint * color;
  state.interactable &= interactable;
  state.catchesTouches &= blocksTouches && color.a > 0;
}

void Clipper::Affect(UiState& state) const {
  const Rect own = ScreenArea();
  state.clip.min = glm::max(state.clip.min, own.min);
  // Held at the minimum, so areas that do not meet leave an empty clip: 0 to 100 with 150 to 200
  // gives 150 to 150.
  state.clip.max = glm::max(state.clip.min, glm::min(state.clip.max, own.max));
}

}  // namespace morvane
