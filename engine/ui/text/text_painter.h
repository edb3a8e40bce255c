#pragma once

#include <limits>

#include "engine/graphics/draw_list.h"
#include "engine/ui/text/font.h"

namespace morvane {

// How a text that has been laid out is to look.
struct TextPaint {
  // Its alpha also fades the outline and whatever a tag colours.
  Color color;
  Color outlineColor;
  Color tint;
  // How far the outline reaches beyond the letters, in multiples of the text's size.
  float outline = 0;
  size_t visibleCharacters = std::numeric_limits<size_t>::max();
};

// Characters that are out of view cost next to nothing.
void PaintText(DrawList& list, const Mat4& toScreen, const RichText& text, const TextLayout& layout,
               Font& font, const TextPaint& paint);

}  // namespace morvane
