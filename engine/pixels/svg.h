#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pixels/bitmap.h"

namespace morvane {

// The area that a drawing covers, in its own pixels, y down.
struct ViewBox {
  Vec2 topLeft{0, 0};
  Vec2 size{0, 0};
};

// Reads no further than the root tag. Nothing unless that is an <svg> with a viewBox that has an area.
std::optional<ViewBox> ReadViewBox(std::string_view svg);

// Stretches the view box over exactly `size` pixels. Empty if the text is no drawing. Safe on any thread.
Bitmap RasteriseSvg(std::string_view svg, glm::ivec2 size);

struct SvgFault {
  int line = 1;
  std::string message;
};

// Finds what the rasteriser would leave out or draw wrongly without saying so.
std::vector<SvgFault> LintSvg(std::string_view svg);

}  // namespace morvane
