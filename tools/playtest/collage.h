#pragma once

#include <string_view>
#include <vector>

#include "engine/pixels/bitmap.h"

// Cutting and pasting opaque pictures. Positions are pixels from the top left.
namespace morvane::playtest {

// A smaller copy of that height, in proportion.
Bitmap Shrunk(const Bitmap& picture, int height);

// A copy with a line of text under it, shrunk to fit. It needs a running application, for the font.
Bitmap Captioned(const Bitmap& picture, std::string_view caption);

// Rings the place where a finger is, and dots its way there.
void MarkGesture(Bitmap& picture, Vec2 from, Vec2 to);

// The pictures, all of one size, in even rows that are no longer than `widest` allows.
Bitmap Tiled(const std::vector<Bitmap>& pictures, int widest);

}  // namespace morvane::playtest
