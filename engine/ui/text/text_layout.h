#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/rich_text.h"

namespace morvane {

// How much room letters take, in multiples of the text's size.
class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;

  virtual float Advance(char32_t code) = 0;
  // What to add to the advance of `left` when `right` follows it.
  virtual float Kerning(char32_t left, char32_t right) = 0;
};

// The height of a line, the part of it above the baseline, and what bold adds to each side of a stroke: all
// in multiples of the text's size. They are the same for every font, so a change of font moves no line.
inline constexpr float kLineHeight = 1.16f;
inline constexpr float kLineAscent = 0.9f;
inline constexpr float kBoldStroke = 0.022f;

// The box that a text is set in, and how.
struct TextFormat {
  // A side of 0 sets no limit.
  Vec2 box{0};
  float size = 0;
  // A text that does not fit shrinks, but no further than this.
  float minSize = 0;
  bool wrap = true;
  float lineSpacing = 1;
  // Where the text stands in the box, from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 alignment{0, 1};

  bool operator==(const TextFormat&) const = default;
};

// Where one character stands. The box's top left corner is (0, 0), and y points up.
struct PlacedCharacter {
  // The left end of its baseline.
  Vec2 origin{};
  float advance = 0;
  float size = 0;
};

// A text set in a box: a place for each of its characters.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  // The width of the longest line and the height of all lines.
  Vec2 extent{};
  int lineCount = 0;
  // The size after shrinking.
  float size = 0;
  // Even at its smallest the text leaves the box, or a word had to be cut in two.
  bool overflows = false;
};

// Lines break at blanks, after hyphens and between ideographs.
TextLayout LayOutText(const RichText& text, IFontMetrics& font, const TextFormat& format);

}  // namespace morvane
