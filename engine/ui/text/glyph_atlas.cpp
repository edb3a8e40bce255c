#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace morvane {
namespace {

constexpr int kPageSize = 512;
// Past this the atlas starts afresh, and what is still shown comes back as it is drawn.
constexpr int kMaxPages = 16;
// Clear pixels around each letter, so that filtering never reaches its neighbour.
constexpr int kGutter = 1;

// Letters are kept at a few sizes only, so that a text that grows costs little. They are drawn somewhat
// smaller than they are kept, which keeps them sharp wherever they fall between the screen's pixels.
constexpr std::array kPixelSizes = {20, 28, 40, 56, 80, 112, 160, 224};
constexpr float kOversampling = 1.35f;

int PixelSizeFor(float shownSize) {
  const auto wanted = static_cast<int>(std::min<float>(shownSize * kOversampling, kPixelSizes.back()));
  return *std::ranges::lower_bound(kPixelSizes, wanted);
}

}  // namespace

std::size_t GlyphAtlas::HashOfKey::operator()(const Key& key) const {
  // A letter fits in 21 bits, and sizes and strokes are small.
  const std::size_t packed = static_cast<std::size_t>(key.code) ^
                             (static_cast<std::size_t>(key.pixelSize) << 21) ^
                             (static_cast<std::size_t>(key.stroke) << 29);
  return std::hash<const Font*>{}(key.font) ^ std::hash<std::size_t>{}(packed);
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Font& font, char32_t code, float shownSize, float stroke) {
  const int pixelSize = PixelSizeFor(shownSize);
  const int strokePixels =
      stroke > 0 ? std::max(1, static_cast<int>(std::lround(stroke * static_cast<float>(pixelSize)))) : 0;
  const Key key{.font = &font, .code = code, .pixelSize = pixelSize, .stroke = strokePixels};
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  Glyph glyph = Pack(font.Rasterise(code, pixelSize, strokePixels), pixelSize);
  return glyphs.emplace(key, std::move(glyph)).first->second;
}

void GlyphAtlas::Flush() {
  if (std::exchange(changed, false)) page->SetPixels(pixels);
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphImage& image, int pixelSize) {
  const glm::ivec2 room = image.size + 2 * kGutter;
  if (image.coverage.empty() || room.x > kPageSize || room.y > kPageSize) return {};
  if (cursor.x + room.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (!page || cursor.y + room.y > kPageSize) StartPage();

  auto coverage = image.coverage.begin();
  for (int row = 0; row < image.size.y; ++row) {
    for (int x = 0; x < image.size.x; ++x) {
      const uint8_t value = *coverage++;
      pixels.At(cursor.x + kGutter + x, cursor.y + kGutter + row) = {value, value, value, value};
    }
  }
  const Vec2 inPage(cursor.x, kPageSize - cursor.y - room.y);
  const Vec2 inText(image.corner.x - kGutter, image.corner.y + kGutter - room.y);
  const auto size = static_cast<float>(pixelSize);
  cursor.x += room.x;
  shelfHeight = std::max(shelfHeight, room.y);
  changed = true;
  return {.texture = page,
          .uv = {inPage / float{kPageSize}, (inPage + Vec2(room)) / float{kPageSize}},
          .area = {inText / size, (inText + Vec2(room)) / size}};
}

// A full page gives its pixels to its texture, which gets them only now: a page is a megabyte, and big
// letters fill one with a few.
void GlyphAtlas::StartPage() {
  if (std::exchange(changed, false)) page->SetPixels(std::move(pixels));
  if (++pageCount > kMaxPages) {
    glyphs.clear();
    pageCount = 1;
  }
  pixels = Bitmap({kPageSize, kPageSize});
  page = MakeTexture(Bitmap());
  cursor = {};
  shelfHeight = 0;
}

}  // namespace morvane
