#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/text/font_face.h"
#include "engine/ui/text/text_layout.h"

namespace morvane {

// A typeface by name, with a second one behind it for the letters that it lacks.
class Font final : public IFontMetrics {
 public:
  static constexpr std::string_view kDefaultName = "ComicNeue-Bold";
  static constexpr std::string_view kFallbackName = "DejaVuSans";

  // The run's font of that name, which is a file's name without its ending, or empty for the default. One
  // that is missing or damaged is logged once, and the fallback stands in for it.
  static Font& Get(std::string_view name);

  explicit Font(std::string_view name);

  float Advance(char32_t code) override;
  float Kerning(char32_t left, char32_t right) override;
  GlyphImage Rasterise(char32_t code, int pixelSize, int stroke);

 private:
  // Null when there is no font file at all.
  FontFace* FaceFor(char32_t code);

  bool isFallback;
  std::unique_ptr<FontFace> face;
  std::unordered_map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace morvane
