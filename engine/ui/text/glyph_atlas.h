#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/ui/text/font.h"

namespace morvane {

// The letters that have been drawn so far, packed into a few textures so that texts share their batches.
class GlyphAtlas {
 public:
  // A letter ready for drawing. A blank has no texture.
  struct Glyph {
    TexturePtr texture;
    Rect uv;
    // Around the left end of the baseline, in multiples of the text's size.
    Rect area;
  };

  // The letter for a text that is `shownSize` screen pixels large, thickened by `stroke` times the text's
  // size. The reference lasts until the next call.
  const Glyph& Find(Font& font, char32_t code, float shownSize, float stroke);

  // Hands the letters that were added to their texture. Call it before the frame is shown.
  void Flush();

 private:
  Glyph Pack(const GlyphImage& image, int pixelSize);
  void StartPage();

  // A letter of a font at a size and a stroke, the last two in pixels.
  struct Key {
    const Font* font = nullptr;
    char32_t code = 0;
    int pixelSize = 0;
    int stroke = 0;
    bool operator==(const Key&) const = default;
  };
  struct HashOfKey {
    std::size_t operator()(const Key& key) const;
  };

  // Looked up for every letter shown, frame after frame.
  std::unordered_map<Key, Glyph, HashOfKey> glyphs;
  int pageCount = 0;

  // The page that is being filled, shelf by shelf.
  TexturePtr page;
  Bitmap pixels;
  glm::ivec2 cursor{};
  int shelfHeight = 0;
  bool changed = false;
};

}  // namespace morvane
