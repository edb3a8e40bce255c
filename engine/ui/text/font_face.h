#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace morvane {

// The picture of one letter: its coverage, row by row from the top.
struct GlyphImage {
  glm::ivec2 size{};
  // From the left end of the baseline to the picture's top left corner, in pixels with y up.
  glm::ivec2 corner{};
  std::vector<uint8_t> coverage;
};

// One font file. It needs no display, and its measures do not depend on the size at which it is drawn.
class FontFace {
 public:
  virtual ~FontFace() = default;

  // Null when the file is missing or no font.
  static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);

  virtual bool Has(char32_t code) = 0;
  // How far the text, with its kerning, moves the pen, in multiples of the text's size.
  virtual float Measure(std::u32string_view text) = 0;
  // A `stroke` makes the letter that many pixels thicker on every side.
  virtual GlyphImage Rasterise(char32_t code, int pixelSize, int stroke) = 0;
};

}  // namespace morvane
