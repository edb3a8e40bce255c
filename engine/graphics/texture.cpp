#include "engine/graphics/texture.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/graphics/render_device.h"

namespace morvane {
namespace {

// Shared with the textures, because the run may let go of it before it lets go of them.
PerRun<std::shared_ptr<std::int64_t>> textureBytes{[] { return std::make_shared<std::int64_t>(0); }};
PerRun<std::int64_t> framesDrawn;

// After this many frames with the same pixels, a texture's second copy is no longer kept for its next pixels.
constexpr std::int64_t kFramesToKeepSpare = 3;

std::int64_t BytesOf(glm::ivec2 size) {
  return std::int64_t{sizeof(Pixel)} * size.x * size.y;
}

}  // namespace

Texture::Texture(Bitmap pixels) : memoryInUse(*textureBytes) {
  SetPixels(std::move(pixels));
}

Texture::~Texture() {
  SetSize({0, 0});
}

std::int64_t Texture::MemoryInUse() {
  return **textureBytes;
}

void Texture::FrameDrawn() {
  ++*framesDrawn;
}

void Texture::SetPixels(Bitmap pixels) {
  if (pixels.size != size) {
    uploaded.reset();
    spare.reset();
  }
  SetSize(pixels.size);
  pending = std::move(pixels);
}

DeviceTexture* Texture::Upload(RenderDevice& device) {
  if (pending.Empty()) {
    if (spare && *framesDrawn - writtenInFrame > kFramesToKeepSpare) spare.reset();
    return uploaded.get();
  }
  if (uploaded) std::swap(uploaded, spare);
  writtenInFrame = *framesDrawn;
  if (!uploaded) uploaded = device.CreateTexture(size);
  if (uploaded) uploaded->Write(pending);
  pending = {};
  return uploaded.get();
}

void Texture::SetSize(glm::ivec2 newSize) {
  *memoryInUse += BytesOf(newSize) - BytesOf(size);
  size = newSize;
}

}  // namespace morvane
