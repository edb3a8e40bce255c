/*
 * Shrinks, captions, marks and tiles pictures in plain memory, to make sheets that a person can
 * look over. Everything rests on two ways of writing pixels: Blend, which mixes one pixel and
 * ignores positions outside the picture, and Paste, which copies whole rows and needs the picture
 * to fit. Shrunk, Captioned and Tiled return new bitmaps, while MarkGesture draws on the one it is
 * given.
 */
#include "tools/playtest/collage.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace morvane::playtest {
namespace {

constexpr Pixel kPaper{0x24, 0x14, 0x28, 0xFF};
constexpr Pixel kChalk{0xFF, 0xFD, 0xF7, 0xFF};
constexpr Pixel kMarker{0xFF, 0x1E, 0x78, 0xFF};

constexpr int kGap = 4;
constexpr int kCaptionHeight = 24;
constexpr int kCaptionBaseline = 17;
constexpr float kCaptionSize = 17;

// In shares of the picture's height.
constexpr float kRingRadius = 0.03f;
constexpr float kLineWidth = 0.005f;
constexpr float kDotSpacing = 0.025f;

void Blend(Bitmap& picture, glm::ivec2 at, Pixel paint, float coverage) {
  if (at.x < 0 || at.y < 0 || at.x >= picture.size.x || at.y >= picture.size.y) return;
  Pixel& pixel = picture.At(at.x, at.y);
  // Alpha is left as it is, since the pictures are opaque. Coverage has to lie within 0 and 1, or
  // the cast could overflow.
  for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
    pixel.*channel = static_cast<uint8_t>(Lerp<float>(pixel.*channel, paint.*channel, coverage));
  }
}

void Paste(Bitmap& sheet, const Bitmap& picture, glm::ivec2 at) {
  for (int row = 0; row < picture.size.y; ++row) {
    std::copy_n(&picture.At(0, row), picture.size.x, &sheet.At(at.x, at.y + row));
  }
}

// A radius of 0 makes a dot.
void DrawRing(Bitmap& picture, Vec2 centre, float radius) {
  const float halfWidth = kLineWidth * static_cast<float>(picture.size.y);
  const int reach = static_cast<int>(radius + halfWidth) + 1;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // Full strength near the line, fading over its last pixel. In a picture 1000 high the half
      // width is 5, so for a radius of 30 a pixel at distance 30 is solid, one at 34.5 gets half
      // and one at 35 nothing.
      const float coverage = halfWidth - std::abs(glm::length(Vec2(x, y)) - radius);
      Blend(picture, glm::ivec2(centre) + glm::ivec2(x, y), kMarker, std::clamp(coverage, 0.0f, 1.0f));
    }
  }
}

void DrawGlyph(Bitmap& picture, const GlyphImage& glyph, glm::ivec2 pen) {
  // The pen stands on the baseline. The glyph's corner is measured upwards from it while rows
  // count downwards, hence the minus.
  const glm::ivec2 corner{pen.x + glyph.corner.x, pen.y - glyph.corner.y};
  auto coverage = glyph.coverage.begin();
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      Blend(picture, corner + glm::ivec2(x, y), kChalk, static_cast<float>(*coverage++) / 255);
    }
  }
}

// Takes `from` but not `to`. The area must hold at least one pixel, or the division below is by
// zero.
Pixel Average(const Bitmap& picture, glm::ivec2 from, glm::ivec2 to) {
  glm::ivec3 sum{0};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Pixel& pixel = picture.At(x, y);
      sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
    }
  }
  sum /= (to.x - from.x) * (to.y - from.y);
  return {static_cast<uint8_t>(sum.r), static_cast<uint8_t>(sum.g), static_cast<uint8_t>(sum.b), 0xFF};
}

int DividedUp(int count, int parts) {
  return (count + parts - 1) / parts;
}

}  // namespace

Bitmap Shrunk(const Bitmap& picture, int height) {
  // Never enlarges. This also means that each block averaged below has at least one pixel.
  if (height >= picture.size.y) return picture;
  Bitmap small({std::max(1, picture.size.x * height / picture.size.y), height});
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      const glm::ivec2 at{x, y};
      // Each block ends where the next begins, so no pixel is skipped or counted twice. From 1000
      // rows to 300, row 1 averages rows 3 to 5 and row 2 rows 6 to 9.
      small.At(x, y) = Average(picture, at * picture.size / small.size, (at + 1) * picture.size / small.size);
    }
  }
  return small;
}

Bitmap Captioned(const Bitmap& picture, std::string_view caption) {
  Bitmap card(picture.size + glm::ivec2(0, kCaptionHeight), kPaper);
  Paste(card, picture, {0, 0});

  Font& font = Font::Get({});
  float length = 0;
  for (const unsigned char letter : caption) length += font.Advance(letter);
  // The advances are for size 1, so they scale with the size. On a card 200 wide, a length of 14
  // gives (200 - 4) / 14 = 14 instead of 17, and the text starts 2 pixels in.
  const float size = std::floor(std::min(kCaptionSize, static_cast<float>(card.size.x - kGap) / length));
  float pen = (static_cast<float>(card.size.x) - length * size) / 2;
  for (const unsigned char letter : caption) {
    const GlyphImage glyph = font.Rasterise(letter, static_cast<int>(size), /*stroke=*/0);
    DrawGlyph(card, glyph, {std::lround(pen), picture.size.y + kCaptionBaseline});
    pen += font.Advance(letter) * size;
  }
  return card;
}

void MarkGesture(Bitmap& picture, Vec2 from, Vec2 to) {
  const auto height = static_cast<float>(picture.size.y);
  const float ringRadius = kRingRadius * height;
  const float length = glm::distance(from, to);
  // Dots stop at the ring's edge: at height 1000 and length 240, (240 - 30) / 25 gives 8 dots, the
  // last 175 along. A gesture without movement gives a negative count, so the division by length
  // is never reached.
  const int dots = static_cast<int>((length - ringRadius) / (kDotSpacing * height));
  for (int dot = 0; dot < dots; ++dot) {
    DrawRing(picture, Lerp(from, to, static_cast<float>(dot) * kDotSpacing * height / length), 0);
  }
  DrawRing(picture, to, ringRadius);
}

Bitmap Tiled(const std::vector<Bitmap>& pictures, int widest) {
  const glm::ivec2 cell = pictures.at(0).size + kGap;
  const int count = static_cast<int>(pictures.size());
  // A row of n pictures has n - 1 gaps, so one gap is added to the width before dividing. Pictures
  // 100 wide in 500 allow 504 / 104 = 4 a row; nine of them need 3 rows, which are then evened out
  // to 3 columns. A picture wider than `widest` still gets a column.
  const int rows = DividedUp(count, std::max(1, (widest + kGap) / cell.x));
  const int columns = DividedUp(count, rows);

  Bitmap sheet(cell * glm::ivec2(columns, rows) - kGap, kPaper);
  for (int i = 0; i < count; ++i) Paste(sheet, pictures[i], cell * glm::ivec2(i % columns, i / columns));
  return sheet;
}

}  // namespace morvane::playtest
