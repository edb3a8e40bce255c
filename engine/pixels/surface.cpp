/*
 * Moves pixels between SDL surfaces and bitmaps. Coming in, they are converted to the byte order
 * of Pixel, copied and premultiplied; going out, SDL is lent the bitmap's memory.
 */
#include "engine/pixels/surface.h"

#include <SDL.h>

#include <cstring>

namespace morvane {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

Bitmap ToBitmap(SurfacePtr surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // A failed conversion also ends here, as an empty bitmap.
  if (!surface || surface->w == 0) return {};

  Bitmap bitmap({surface->w, surface->h});
  const auto* source = static_cast<const std::byte*>(surface->pixels);
  // SDL may pad its rows, so the source advances by the pitch and not by the width.
  for (int row = 0; row < surface->h; ++row, source += surface->pitch) {
    std::memcpy(&bitmap.At(0, row), source, surface->w * sizeof(Pixel));
  }
  bitmap.Premultiply();
  return bitmap;
}

SurfacePtr ViewAsSurface(const Bitmap& bitmap) {
  constexpr int kPixelBytes = sizeof(Pixel);
  // SDL does not free pixels it was lent, so the bitmap stays their owner.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                       bitmap.size.x, bitmap.size.y, kPixelBytes * 8,
                                                       bitmap.size.x * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace morvane
