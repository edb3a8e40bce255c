#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace morvane {

class RasterJob;

// What the handles to one image share: its drawing, and the textures of it that exist so far, one for each
// scale at which it is on show. Scales are screen pixels to the drawing's pixel.
class Picture {
 public:
  Picture(std::string name, std::filesystem::path file, Rect pixelBounds);
  explicit Picture(TexturePtr texture);

  const std::string& Name() const { return name; }
  const std::filesystem::path& File() const { return file; }

  // Around the pivot, y up.
  const Rect& PixelBounds() const { return pixelBounds; }

  // The texture that suits `shownScale` best, or null. Unless it is sharp, a worker starts on one that is.
  TexturePtr Request(float shownScale);

  // Whether a worker has a texture to hand in, and how many pixels that has.
  bool IsBusy() const;
  int PendingPixels() const;

  // Waits for that texture, or makes it here if no worker has started.
  void Finish();

  // Lets go of the textures that have not been asked for lately.
  void ReleaseIdle(bool hasHandles);

 private:
  struct Raster {
    float scale = 0;
    TexturePtr texture;
    double lastUsed = 0;
  };

  float IdealScale(float shownScale) const;
  Raster* Nearest(float scale);
  void StartJob(float scale);
  void CollectJob();

  std::string name;
  std::filesystem::path file;
  Rect pixelBounds;
  TexturePtr fixedTexture;
  std::vector<Raster> rasters;
  std::shared_ptr<RasterJob> job;
  float jobScale = 0;
  bool hasBeenRasterised = false;
};

}  // namespace morvane
