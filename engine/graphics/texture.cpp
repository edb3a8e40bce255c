#include "engine/graphics/texture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/graphics/render_device.h"

// What the run's textures keep count of together. Each texture holds it, because the run may let go of it
// before it lets go of them.
struct morvane::Texture::Shared {
  std::int64_t bytes = 0;
  std::int64_t framesDrawn = 0;
  std::vector<Texture*> withSpare;  // Each removes itself as it lets go of its second copy.
};

namespace morvane {
namespace {

PerRun<std::shared_ptr<Texture::Shared>> ofRun{[] { return std::make_shared<Texture::Shared>(); }};

// After this many frames with the same pixels, a texture's second copy is no longer kept for its next pixels.
constexpr std::int64_t kFramesToKeepSpare = 3;

std::int64_t BytesOf(glm::ivec2 size) {
  return std::int64_t{sizeof(Pixel)} * size.x * size.y;
}

}  // namespace

Texture::Texture(Bitmap pixels) : shared(*ofRun) {
  SetPixels(std::move(pixels));
}

Texture::~Texture() {
  DropSpare();
  SetSize({0, 0});
}

std::int64_t Texture::MemoryInUse() {
  return (*ofRun)->bytes;
}

void Texture::FrameDrawn() {
  Shared& all = **ofRun;
  ++all.framesDrawn;
  std::erase_if(all.withSpare, [&all](Texture* texture) {
    if (all.framesDrawn - texture->writtenInFrame <= kFramesToKeepSpare) return false;
    texture->spare.reset();
    all.bytes -= BytesOf(texture->size);
    return true;
  });
}

void Texture::SetPixels(Bitmap pixels) {
  if (pixels.size != size) {
    uploaded.reset();
    DropSpare();
  }
  SetSize(pixels.size);
  pending = std::move(pixels);
}

DeviceTexture* Texture::Upload(RenderDevice& device) {
  if (pending.Empty()) return uploaded.get();
  if (uploaded) KeepSpare();
  writtenInFrame = shared->framesDrawn;
  if (!uploaded) uploaded = device.CreateTexture(size);
  if (uploaded) uploaded->Write(pending);
  pending = {};
  return uploaded.get();
}

// The copy that the device has becomes the second, and the second, if any, takes the new pixels.
void Texture::KeepSpare() {
  if (!spare) {
    shared->withSpare.push_back(this);
    shared->bytes += BytesOf(size);
  }
  std::swap(uploaded, spare);
}

void Texture::DropSpare() {
  if (!spare) return;
  spare.reset();
  std::erase(shared->withSpare, this);
  shared->bytes -= BytesOf(size);
}

void Texture::SetSize(glm::ivec2 newSize) {
  shared->bytes += BytesOf(newSize) - BytesOf(size);
  size = newSize;
}

}  // namespace morvane
