/*
 * Widens its object's rectangle by a margin and reports everything below as hidden once that area
 * misses the current clip.
 */
#include "engine/ui/culling.h"

#include "engine/content/fields.h"

namespace morvane {

void Culling::Describe(Fields& fields) {
  fields.Optional("margin", margin).Check([this] { return margin < 0 ? "is negative" : ""; });
}

Rect Culling::Area() const {
  const Rect own = UiElement::Area();
  return {own.min - margin, own.max + margin};
}

bool Culling::HidesAll(const UiState& state) const {
  return !ScreenArea().Overlaps(state.clip);
}

}  // namespace morvane
