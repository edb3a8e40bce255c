/*
 * Reads a drawing's view box and draws it at a given size in pixels. The root tag is rewritten
 * with that size before SDL_image sees the text, and the result goes through ToBitmap to be
 * premultiplied.
 */
#include "engine/pixels/svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>

#include "engine/pixels/surface.h"
#include "engine/pixels/xml_scanner.h"

namespace morvane {
namespace {

std::optional<ViewBox> ParseViewBox(std::string_view text) {
  std::array<float, 4> numbers{};
  for (float& number : numbers) {
    // Spaces and commas both separate, so "0 0,24 24" gives four numbers. With nothing left to
    // find, the minimum empties the text and the parse below fails.
    text.remove_prefix(std::min(text.find_first_not_of(" ,"), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts "inf" and "nan", which are no use as an area.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return ViewBox{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

// The rasteriser only scales evenly, which leaves the last row or column half covered. Giving the root its
// size in pixels makes the drawing reach all four edges.
std::string WithSize(std::string_view svg, glm::ivec2 size) {
  XmlScanner scanner(svg);
  // Used below without a test: the caller must have found a view box, which proves that there is a
  // root.
  const std::optional<XmlTag> root = scanner.Next();
  std::string text = fmt::format(R"(<svg width="{}" height="{}")", size.x, size.y);
  for (const auto& [name, value] : root->attributes) {
    if (name == "width" || name == "height" || name == "preserveAspectRatio") continue;
    text += fmt::format(R"( {}="{}")", name, value);
  }
  return text.append(">").append(scanner.Rest());
}

}  // namespace

std::optional<ViewBox> ReadViewBox(std::string_view svg) {
  const std::optional<XmlTag> root = XmlScanner(svg).Next();
  if (!root || root->name != "svg") return std::nullopt;
  return ParseViewBox(root->Find("viewBox").value_or(""));
}

Bitmap RasteriseSvg(std::string_view svg, glm::ivec2 size) {
  if (!ReadViewBox(svg) || size.x <= 0 || size.y <= 0) return {};
  // SDL reads this text in place, so it has to outlive the source.
  const std::string text = WithSize(svg, size);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), &SDL_RWclose);
  return ToBitmap(SurfacePtr(IMG_LoadSVG_RW(source.get())));
}

}  // namespace morvane
