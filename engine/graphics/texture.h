#pragma once

#include <memory>

#include "engine/pixels/bitmap.h"

namespace morvane {

class DeviceTexture;
class RenderDevice;

// Pixels that can be drawn. They move to the render device when they are first drawn, so a texture can be
// made in a run that has none. Main thread only.
class Texture {
 public:
  explicit Texture(Bitmap pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The bytes that all of the run's textures take, second copies included.
  static std::int64_t MemoryInUse();

  glm::ivec2 Size() const { return size; }
  void SetPixels(Bitmap pixels);

  // For the render device: its copy, brought up to date. Null if the device could not make one. New pixels
  // for a texture that the device already has go into a second copy, since the frame before may still be
  // reading the first; the second is let go once a few frames have been drawn since the last new pixels,
  // whether or not this texture is in them.
  DeviceTexture* Upload(RenderDevice& device);

  // The frames that the run has drawn. Textures count their copies' ages in them.
  static void FrameDrawn();

  struct Shared;  // What the run's textures count together.

 private:
  void SetSize(glm::ivec2 newSize);
  void KeepSpare();
  void DropSpare();

  glm::ivec2 size{0, 0};
  Bitmap pending;
  std::unique_ptr<DeviceTexture> uploaded;
  std::unique_ptr<DeviceTexture> spare;
  std::int64_t writtenInFrame = 0;
  std::shared_ptr<Shared> shared;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap pixels) {
  return std::make_shared<Texture>(std::move(pixels));
}

}  // namespace morvane
