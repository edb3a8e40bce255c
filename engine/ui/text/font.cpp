/*
 * Finds fonts by name, keeps them for the run and remembers the advances and kernings that were
 * asked for. Measuring and drawing both go through `FaceFor`, which picks the font's own face or
 * the fallback's, so they agree on the face. A font whose file cannot be opened is kept too, with
 * a null face, and is not searched for again.
 */
#include "engine/ui/text/font.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace morvane {
namespace {

constexpr std::array kFontFolders = {"/usr/share/fonts/opentype/comic-neue",
                                     "/usr/share/fonts/truetype/dejavu"};
constexpr std::array kFontEndings = {".otf", ".ttf"};
// Without any font file, texts still take about the room that they would.
constexpr float kAdvanceWithoutFace = 0.5f;

const PerRun<std::map<std::string, Font, std::less<>>> loadedFonts;

std::unique_ptr<FontFace> OpenByName(std::string_view name) {
  for (const std::filesystem::path folder : kFontFolders) {
    for (const char* ending : kFontEndings) {
      if (auto face = FontFace::Open(folder / (std::string(name) + ending))) return face;
    }
  }
  Log::Error("The font \"{}\" is missing or damaged.", name);
  return nullptr;
}

}  // namespace

Font& Font::Get(std::string_view name) {
  if (name.empty()) name = kDefaultName;
  auto& byName = *loadedFonts;
  const auto loaded = byName.find(name);
  // A map's elements stay where they are, so references given out earlier outlast the adding of
  // further fonts.
  return loaded != byName.end() ? loaded->second : byName.try_emplace(std::string(name), name).first->second;
}

Font::Font(std::string_view name) : isFallback(name == kFallbackName), face(OpenByName(name)) {}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances.try_emplace(code, kAdvanceWithoutFace);
  if (!isNew) return entry->second;
  if (FontFace* chosen = FaceFor(code)) entry->second = chosen->Measure({&code, 1});
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kernings.try_emplace({left, right}, 0);
  if (!isNew) return entry->second;
  FontFace* chosen = FaceFor(left);
  if (chosen != nullptr && chosen == FaceFor(right)) {
    // A pair of width 1.15 whose letters take 0.6 each gives -0.05. Letters from two different
    // faces keep 0.
    entry->second = chosen->Measure(std::u32string{left, right}) - Advance(left) - Advance(right);
  }
  return entry->second;
}

GlyphImage Font::Rasterise(char32_t code, int pixelSize, int stroke) {
  FontFace* chosen = FaceFor(code);
  return chosen != nullptr ? chosen->Rasterise(code, pixelSize, stroke) : GlyphImage{};
}

FontFace* Font::FaceFor(char32_t code) {
  // The fallback answers even for letters that it lacks, which ends the search here.
  if (isFallback || (face && face->Has(code))) return face.get();
  FontFace* fallback = Get(kFallbackName).face.get();
  return fallback != nullptr ? fallback : face.get();
}

}  // namespace morvane
