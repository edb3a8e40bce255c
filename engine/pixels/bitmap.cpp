/*
 * Fills bitmaps and turns straight colours into premultiplied bytes, rounding to the nearest
 * value.
 */
#include "engine/pixels/bitmap.h"

#include <algorithm>

namespace morvane {
namespace {

std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

std::uint8_t Scaled(std::uint8_t channel, std::uint8_t alpha) {
  // Adding 127 rounds the whole-number division: 200 at alpha 128 is 25727 / 255, which gives 100.
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill)
    : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    pixel = {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
  }
}

Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  // Alpha is clamped before it multiplies, so an alpha of 2 cannot brighten the colour.
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

}  // namespace morvane
