#pragma once

#include <memory>

#include "engine/pixels/bitmap.h"

struct SDL_Surface;

namespace morvane {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};

// For the back ends that get their pixels from SDL, or hand them to it.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies a surface of any format with straight alpha. No surface gives an empty bitmap.
Bitmap ToBitmap(SurfacePtr surface);

// A surface over the bitmap's own memory, to be read while the bitmap lives.
SurfacePtr ViewAsSurface(const Bitmap& bitmap);

}  // namespace morvane
