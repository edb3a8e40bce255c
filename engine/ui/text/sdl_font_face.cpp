/*
 * Implements `FontFace` with SDL_ttf. One handle on the file stays at a fixed large size and gives
 * the measures, while the other changes its size and outline with each drawing. `Render` has the
 * library draw a letter, and `Trimmed` cuts away the empty margin and notes where the rest stands
 * to the baseline. For a stroke, `Overlay` then fills the outline with the plain letter.
 */
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/ui/text/font_face.h"
#include "engine/ui/text/utf8.h"

namespace morvane {
namespace {

// Large enough that whole pixels lose nothing that shows.
constexpr int kMeasuringSize = 1000;
// Measured between two bars, a text's overhanging ends do not count.
constexpr std::string_view kBar = "|";

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Keeps the font library up. The library counts its users.
struct LibraryUse {
  LibraryUse() { TTF_Init(); }
  ~LibraryUse() { TTF_Quit(); }
  LibraryUse(const LibraryUse&) = delete;
  LibraryUse& operator=(const LibraryUse&) = delete;
};

FontHandle OpenUnhinted(const std::filesystem::path& file) {
  FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), &TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // `pitch` counts bytes and may include padding, so rows are stepped by it and not by the width.
  const auto* row =
      static_cast<const uint32_t*>(surface.pixels) + y * (surface.pitch / int{sizeof(uint32_t)});
  return static_cast<uint8_t>(row[x] >> surface.format->Ashift);
}

// The inked part of a rendered line whose baseline starts at `origin`.
GlyphImage Trimmed(const SDL_Surface& surface, glm::ivec2 origin) {
  // Both start beyond the picture on the far side, so the first inked pixel sets them. If `last`
  // stays at -1 there is no ink, as for a space.
  glm::ivec2 first(surface.w, surface.h);
  glm::ivec2 last(-1);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  // With the origin at (2, 30) and ink from (3, 10) to (12, 31), the size is (10, 22) and the
  // corner (1, 20).
  GlyphImage image{.size = last - first + 1, .corner = {first.x - origin.x, origin.y - first.y}};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) image.coverage.push_back(AlphaAt(surface, x, y));
  }
  return image;
}

void Overlay(GlyphImage& under, const GlyphImage& over) {
  // Rows count downwards but corners upwards, hence the swapped order in y: the corners (-1, 22)
  // under and (1, 20) over give the offset (2, 2).
  const glm::ivec2 offset(over.corner.x - under.corner.x, under.corner.y - over.corner.y);
  const glm::ivec2 end = glm::min(offset + over.size, under.size);
  for (int y = std::max(0, offset.y); y < end.y; ++y) {
    for (int x = std::max(0, offset.x); x < end.x; ++x) {
      uint8_t& covered = under.coverage[y * under.size.x + x];
      const int added = over.coverage[(y - offset.y) * over.size.x + x - offset.x];
      // The sum is an int and stops at 255, as 200 + 100 would wrap to 44 in a byte.
      covered = static_cast<uint8_t>(std::min(covered + added, UINT8_MAX));
    }
  }
}

// A face read with SDL_ttf. The file is open twice, so that drawing never disturbs the measures.
class SdlFontFace final : public FontFace {
 public:
  explicit SdlFontFace(const std::filesystem::path& file)
      : measuring(OpenUnhinted(file)), drawing(OpenUnhinted(file)) {}

  bool IsOpen() const { return measuring && drawing; }

  bool Has(char32_t code) override { return TTF_GlyphIsProvided32(measuring.get(), code) != 0; }

  float Measure(std::u32string_view text) override {
    // Taking off the width of the bars alone leaves that of the text: 600 pixels become 0.6.
    return static_cast<float>(WidthBetweenBars(text) - WidthBetweenBars({})) / kMeasuringSize;
  }

  GlyphImage Rasterise(char32_t code, int pixelSize, int stroke) override {
    TTF_Font* font = drawing.get();
    // An outline left from the last call would otherwise get into the metrics and the plain
    // letter.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // A letter that reaches 3 pixels to the left of the pen moves the origin to x = 3, and one
    // that rises above the ascent moves the baseline down.
    const glm::ivec2 origin(std::max(0, -left), std::max(TTF_FontAscent(font), top));
    GlyphImage letter = Render(code, origin);
    if (stroke == 0) return letter;

    // The library's outline is a band along the letter's edge, and hollow.
    TTF_SetFontOutline(font, stroke);
    // The outline widens the picture by `stroke` on each side, which shifts the baseline's start
    // by as much.
    GlyphImage thickened = Render(code, origin + stroke);
    Overlay(thickened, letter);
    return thickened;
  }

 private:
  GlyphImage Render(char32_t code, glm::ivec2 origin) {
    const SurfaceHandle line(TTF_RenderGlyph32_Blended(drawing.get(), code, {255, 255, 255, 255}),
                             &SDL_FreeSurface);
    return line ? Trimmed(*line, origin) : GlyphImage{};
  }

  int WidthBetweenBars(std::u32string_view text) {
    int width = 0;
    TTF_SizeUTF8(measuring.get(), fmt::format("{0}{1}{0}", kBar, EncodeUtf8(text)).c_str(), &width, nullptr);
    return width;
  }

  // Declared first, so that the library is up before the fonts open and goes down only after they
  // have closed.
  LibraryUse library;
  FontHandle measuring;
  FontHandle drawing;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
  // A face counts only if both handles opened. Otherwise it is destroyed here, and the caller gets
  // null.
  auto face = std::make_unique<SdlFontFace>(file);
  return face->IsOpen() ? std::move(face) : nullptr;
}

}  // namespace morvane
