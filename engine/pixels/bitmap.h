#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace morvane {

// One pixel, laid out as the bytes R, G, B, A.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first. Their colours are premultiplied by alpha, which is what keeps the edges of
// a scaled or turned picture clean.
struct Bitmap {
  // The longest side that every graphics driver takes as a texture.
  static constexpr int kLongestSide = 4096;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {});

  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int row) { return pixels[static_cast<std::size_t>(row) * size.x + x]; }
  const Pixel& At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * size.x + x]; }

  // For pixels that were filled in with straight alpha.
  void Premultiply();

  glm::ivec2 size{0, 0};
  std::vector<Pixel> pixels;
};

// `color` as a premultiplied pixel.
Pixel ToPixel(Color color);

}  // namespace morvane
