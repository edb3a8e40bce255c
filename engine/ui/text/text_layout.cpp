/*
 * Places each character of a text in a box, and looks for a size at which the text fits.
 * `LayOutText` sets the text anew for each size it tries, with one `Typesetter` per try. `Set`
 * alternates `FillLine`, which gives characters their x and finds where the line ends, with
 * `PlaceLine`, which measures, aligns and stacks that line. Both write to the same `layout`, whose
 * extent and line count grow from line to line, so lines have to be placed in order.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Rounding must not push a text out of a box that was made to its measure.
constexpr float kTolerance = 0.01f;
constexpr float kShrinkStep = 0.5f;

// A limit of 0 means no limit, so nothing exceeds it.
bool Exceeds(float length, float limit) {
  return limit > 0 && length - kTolerance > limit;
}

bool IsIdeograph(char32_t code) {
  return (code >= 0x3040 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
}

// No break comes before a blank, so a run of blanks stays on the line that it follows.
bool MayBreakBetween(char32_t left, char32_t right) {
  return right != U' ' && (left == U' ' || left == U'-' || IsIdeograph(right));
}

// Sets a text at one size, line by line.
class Typesetter {
 public:
  Typesetter(const RichText& text, IFontMetrics& font, const TextFormat& format, float size)
      : text(text), font(font), format(format) {
    layout.size = size;
    layout.characters.resize(text.characters.size());
  }

  // Moves the layout out, so a `Typesetter` is good for one call.
  TextLayout Set() && {
    for (size_t start = 0; start < text.characters.size();) {
      const size_t end = FillLine(start);
      PlaceLine(start, end);
      start = end;
    }
    // Lines were stacked from the top of the box downward. With a box 100 high and a text of 40,
    // an alignment of 0.5 lowers them all by 30.
    const float drop = (format.box.y - layout.extent.y) * (1 - format.alignment.y);
    for (PlacedCharacter& placed : layout.characters) placed.origin.y -= drop;
    layout.overflows |= Exceeds(layout.extent.x, format.box.x) || Exceeds(layout.extent.y, format.box.y);
    return std::move(layout);
  }

 private:
  // Gives the characters from `start` their places along a line, and returns the first one of the next line.
  size_t FillLine(size_t start) {
    const std::u32string& codes = text.characters;
    size_t lastBreak = start;
    float pen = 0;
    for (size_t i = start; i < codes.size(); ++i) {
      if (i > start && MayBreakBetween(codes[i - 1], codes[i])) lastBreak = i;
      pen = Advance(i, pen, i > start);
      if (codes[i] == U'\n') return i + 1;

      const bool sticksOut = format.wrap && codes[i] != U' ' && Exceeds(pen, format.box.x);
      // The first character stays even if it sticks out. Each line thus takes at least one,
      // without which the loop in `Set` would not end.
      if (!sticksOut || i == start) continue;
      // Characters from `lastBreak` on already have places on this line; the next call overwrites
      // them.
      if (lastBreak > start) return lastBreak;
      layout.overflows = true;
      return i;
    }
    return codes.size();
  }

  // Puts character `i` at the pen, and returns where that leaves the pen.
  float Advance(size_t i, float pen, bool followsAnother) {
    const char32_t code = text.characters[i];
    const TextStyle& style = text.styles[i];
    PlacedCharacter& placed = layout.characters[i];
    placed.size = layout.size * style.scale;
    if (code != U'\n') {
      // Bold widens a letter on both sides, hence twice the stroke.
      placed.advance = (font.Advance(code) + (style.bold ? 2 * kBoldStroke : 0)) * placed.size;
      if (followsAnother) pen += font.Kerning(text.characters[i - 1], code) * placed.size;
    }
    // An indent is the least x a character may have: it pushes the pen forward but never pulls it
    // back.
    placed.origin.x = std::max(pen, style.indent * layout.size);
    return placed.origin.x + placed.advance;
  }

  void PlaceLine(size_t start, size_t end) {
    float width = 0;
    float tallest = 0;
    for (size_t i = start; i < end; ++i) {
      const PlacedCharacter& placed = layout.characters[i];
      tallest = std::max(tallest, placed.size);
      if (text.characters[i] != U' ' && text.characters[i] != U'\n') width = placed.origin.x + placed.advance;
    }

    const float height = tallest * kLineHeight;
    // Extra spacing goes above each line but the first. At size 10 and spacing 1.5 a line is 11.6
    // high: the second starts at 11.6 + 5.8 = 17.4, and the extent becomes 29.
    const float top = layout.extent.y + (layout.lineCount > 0 ? height * (format.lineSpacing - 1) : 0);
    const Vec2 shift((format.box.x - width) * format.alignment.x, -top - tallest * kLineAscent);
    for (size_t i = start; i < end; ++i) {
      PlacedCharacter& placed = layout.characters[i];
      // Blanks at the end of a line take no room, and so are not underlined.
      if (placed.origin.x + placed.advance / 2 > width) placed.advance = 0;
      placed.origin = {placed.origin.x + shift.x, shift.y};
    }
    layout.extent = {std::max(layout.extent.x, width), top + height};
    ++layout.lineCount;
  }

  const RichText& text;
  IFontMetrics& font;
  const TextFormat& format;
  TextLayout layout;
};

}  // namespace

TextLayout LayOutText(const RichText& text, IFontMetrics& font, const TextFormat& format) {
  const auto setAt = [&](float size) { return Typesetter(text, font, format, size).Set(); };
  TextLayout full = setAt(format.size);
  if (!full.overflows || format.minSize >= format.size) return full;

  TextLayout best = setAt(format.minSize);
  // Halves the gap between a size that fits and one that does not. From 10 to 20 it takes five
  // tries until the gap is 0.3125, within the step. If even the smallest size overflows, the loop
  // is skipped and that layout is returned with its flag set.
  for (float tooLarge = format.size; !best.overflows && tooLarge - best.size > kShrinkStep;) {
    TextLayout middle = setAt((best.size + tooLarge) / 2);
    if (middle.overflows) {
      tooLarge = middle.size;
    } else {
      best = std::move(middle);
    }
  }
  return best;
}

}  // namespace morvane
