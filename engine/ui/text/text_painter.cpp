/*
 * Turns a text that has been laid out into quads on a draw list, with glyphs from an atlas that
 * all painters share. `PaintText` gathers the characters in view, then lets a `Painter` add
 * outlines, then letters with their underlines, and flushes the atlas after the last letter. Text,
 * styles and layout are read by the same index, so the layout must be the one made for this text.
 */
#include "engine/ui/text/text_painter.h"

#include "engine/core/per_run.h"
#include "engine/ui/text/glyph_atlas.h"

namespace morvane {
namespace {

// All in multiples of the text's size.
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineTop = -0.1f;
constexpr float kUnderlineBottom = -0.16f;
constexpr float kFurthestReach = 2;

const PerRun<GlyphAtlas> sharedAtlas;

// Draws the characters of one text.
class Painter {
 public:
  Painter(DrawList& list, const Mat4& toScreen, Font& font)
      : list(list), toScreen(toScreen), pixelsPerUnit(ScaleOf(toScreen).y), font(font) {}

  // A rough test that needs no glyph: at size 10 it asks for a square of 40 around the origin, 20
  // to each side.
  bool MayShow(const PlacedCharacter& placed) const {
    return list.IsVisible(toScreen, Rect::Around(placed.origin, Vec2(2 * kFurthestReach * placed.size)));
  }

  void Letter(char32_t code, const PlacedCharacter& placed, const TextStyle& style, float stroke,
              Color color) {
    if (code == U' ' || code == U'\n') return;
    Mat4 letter(1);
    letter[0][0] = letter[1][1] = placed.size;
    // Shifts x by a share of the height: a point one size above the baseline moves right by 0.2 of
    // the size, while the baseline stays.
    letter[1][0] = style.italic ? kItalicSlant * placed.size : 0;
    // The layout gave a bold letter room for two strokes. Moving it by one leaves the same room on
    // both sides.
    letter[3] = {placed.origin.x + (style.bold ? kBoldStroke * placed.size : 0), placed.origin.y, 0, 1};
    // The atlas is asked in screen pixels, so the glyph suits the size at which it will be seen.
    const GlyphAtlas::Glyph& glyph = atlas.Find(font, code, placed.size * pixelsPerUnit, stroke);
    list.AddQuad(glyph.texture, toScreen * letter, glyph.area, color, glyph.uv);
  }

  void Underline(const PlacedCharacter& placed, Color color) {
    // At size 50 the bar reaches from 8 to 5 below the baseline.
    const Rect bar{placed.origin + Vec2(0, kUnderlineBottom * placed.size),
                   placed.origin + Vec2(placed.advance, kUnderlineTop * placed.size)};
    list.AddQuad(list.White(), toScreen, bar, color);
  }

  void Finish() { atlas.Flush(); }

 private:
  DrawList& list;
  const Mat4& toScreen;
  float pixelsPerUnit;
  Font& font;
  GlyphAtlas& atlas = *sharedAtlas;
};

Color Faded(Color color, float alpha) {
  return color.WithAlpha(color.a * alpha);
}

}  // namespace

void PaintText(DrawList& list, const Mat4& toScreen, const RichText& text, const TextLayout& layout,
               Font& font, const TextPaint& paint) {
  Painter painter(list, toScreen, font);
  std::vector<size_t> shown;
  // The layout covers the hidden characters too, so revealing more of them moves none that already
  // show.
  for (size_t i = 0; i < std::min(layout.characters.size(), paint.visibleCharacters); ++i) {
    if (painter.MayShow(layout.characters[i])) shown.push_back(i);
  }

  // Every outline comes first, so that none covers the letter before it.
  if (paint.outline > 0) {
    for (const size_t i : shown) {
      const TextStyle& style = text.styles[i];
      // Bold thickens the letter itself, so the outline grows by the same stroke to keep its
      // reach: 0.05 becomes 0.072.
      painter.Letter(text.characters[i], layout.characters[i], style,
                     paint.outline + (style.bold ? kBoldStroke : 0),
                     Faded(paint.outlineColor, paint.color.a) * paint.tint);
    }
  }
  for (const size_t i : shown) {
    const TextStyle& style = text.styles[i];
    const Color color = (style.color ? Faded(*style.color, paint.color.a) : paint.color) * paint.tint;
    painter.Letter(text.characters[i], layout.characters[i], style, style.bold ? kBoldStroke : 0, color);
    if (style.underlined) painter.Underline(layout.characters[i], color);
  }
  painter.Finish();
}

}  // namespace morvane
