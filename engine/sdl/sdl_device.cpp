/*
 * Draws a frame's batches with SDL's renderer, into the window or into a texture that is read
 * back. Both ways go through `Draw`, which uploads textures, fills the mask layer, selects and
 * clears the target, and then draws the batches in order, so that later ones cover earlier ones.
 * Masked batches take a detour through two layers kept from frame to frame. Target, viewport and
 * clip are state of the one renderer, so a step that changes them has to set them again for what
 * follows.
 */
#include "engine/sdl/sdl_device.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/sdl/play_area.h"

namespace morvane {

// A texture of SDL's renderer.
class SdlTexture final : public DeviceTexture {
 public:
  SdlTexture(std::shared_ptr<SdlContext> owner, glm::ivec2 size, SDL_TextureAccess access)
      : context(std::move(owner)),
        size(size),
        handle(SDL_CreateTexture(context->Renderer(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
               &SDL_DestroyTexture) {
    // The object still exists after a failure, with a null handle that its users have to check.
    if (!handle) Log::Error("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError());
  }

  void Write(const Bitmap& pixels) override {
    // The bitmap must have the texture's size, since the length of a row is taken from `size` and
    // not from the bitmap.
    SDL_UpdateTexture(Handle(), nullptr, pixels.pixels.data(), size.x * static_cast<int>(sizeof(Pixel)));
  }

  SDL_Texture* Handle() const { return handle.get(); }
  glm::ivec2 Size() const { return size; }

  // Needs at least one vertex. There are no indices, so each three vertices in a row make a
  // triangle, and SDL reads positions, colours and texture coordinates in place, one
  // `DeviceVertex` apart.
  void Draw(std::span<const DeviceVertex> vertices, SDL_BlendMode blend) const {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(DeviceVertex);
    const DeviceVertex& first = vertices.front();
    SDL_SetTextureBlendMode(Handle(), blend);
    SDL_RenderGeometryRaw(context->Renderer(), Handle(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
  }

  // Draws a part of this texture at the same place in the target.
  void Copy(const SDL_Rect& area, SDL_BlendMode blend) const {
    SDL_SetTextureBlendMode(Handle(), blend);
    SDL_RenderCopy(context->Renderer(), Handle(), &area, &area);
  }

 private:
  // Declared before `handle` and so released after it: the texture must go while its renderer
  // still exists.
  std::shared_ptr<SdlContext> context;
  glm::ivec2 size;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle;
};

// Where a frame goes: a part of a texture, or of the window when there is no texture.
struct SdlDevice::Target {
  SDL_Texture* texture = nullptr;
  SDL_Rect viewport{};
};

namespace {

SDL_Rect Whole(glm::ivec2 size) {
  return {0, 0, size.x, size.y};
}

// The smallest rectangle of whole pixels around the vertices, cut to the screen: x from 10.3 to
// 20.2 gives 10 to 21, a width of 11. As `low` starts at the far corner and `high` at zero, a
// batch wholly off the screen gets a width or height of zero, not a negative one.
SDL_Rect BoundsOf(std::span<const DeviceVertex> vertices, glm::ivec2 screenSize) {
  Vec2 low(screenSize);
  Vec2 high(0);
  for (const DeviceVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const glm::ivec2 first = glm::max(glm::floor(low), Vec2(0));
  const glm::ivec2 last = glm::min(glm::ceil(high), Vec2(screenSize));
  return {first.x, first.y, last.x - first.x, last.y - first.y};
}

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                    SDL_BLENDOPERATION_ADD);
}

// Expects colours already multiplied by their alpha: half-transparent white is 128 in all four
// channels, and gives 128 over black.
SDL_BlendMode Over() {
  return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

std::span<const DeviceVertex> VerticesOf(const RenderFrame& frame, const Batch& batch) {
  return std::span(frame.vertices).subspan(batch.first, batch.count);
}

void DrawBatch(RenderDevice& device, const RenderFrame& frame, const Batch& batch, SDL_BlendMode blend) {
  // A batch whose texture gives nothing to draw with is left out. The cast holds only for textures
  // made by an `SdlDevice`.
  if (const DeviceTexture* texture = batch.state.texture->Upload(device)) {
    static_cast<const SdlTexture*>(texture)->Draw(VerticesOf(frame, batch), blend);
  }
}

}  // namespace

SdlDevice::SdlDevice(std::shared_ptr<SdlContext> context) : context(std::move(context)) {}

SdlDevice::~SdlDevice() = default;

std::unique_ptr<DeviceTexture> SdlDevice::CreateTexture(glm::ivec2 size) {
  auto texture = std::make_unique<SdlTexture>(context, size, SDL_TEXTUREACCESS_STATIC);
  // A failed texture becomes null here, so that the caller need not know about handles.
  return texture->Handle() ? std::move(texture) : nullptr;
}

void SdlDevice::Present(const RenderFrame& frame) {
  // An 810x1080 frame in a 1920x1080 window starts at x = 555.
  const glm::ivec2 corner = PlayArea::CornerOf(frame.size, context->PixelSize());
  Draw(frame, {nullptr, {corner.x, corner.y, frame.size.x, frame.size.y}});
  context->Present();
}

Bitmap SdlDevice::Capture(const RenderFrame& frame) {
  const SdlTexture canvas(context, frame.size, SDL_TEXTUREACCESS_TARGET);
  if (!canvas.Handle()) throw std::runtime_error("The screen is too large to capture");
  Draw(frame, {canvas.Handle(), Whole(frame.size)});

  Bitmap pixels(frame.size);
  // This reads the current target, which is still the canvas: `DrawMasked` selects it again after
  // using its layers.
  SDL_RenderReadPixels(context->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(),
                       frame.size.x * static_cast<int>(sizeof(Pixel)));
  // The renderer goes back to the window before the canvas is destroyed on return.
  SDL_SetRenderTarget(context->Renderer(), nullptr);
  return pixels;
}

void SdlDevice::Draw(const RenderFrame& frame, const Target& target) {
  UploadAll(frame);
  // Has to come before `Select(target)`, because it makes the mask layer the renderer's target.
  DrawMaskLayer(frame);
  Select(target);
  Clear(frame.background);

  for (const Batch& batch : frame.batches) {
    const MaskInteraction interaction = batch.state.maskInteraction;
    // Without masks nothing lies inside one: batches visible inside are skipped, and those visible
    // outside are drawn like unmasked ones.
    if (interaction != MaskInteraction::None && !frame.masks.empty()) {
      DrawMasked(frame, batch, target);
    } else if (interaction != MaskInteraction::VisibleInsideMask) {
      // Set for each batch, even one without a clip, since the last batch's clip would otherwise
      // still hold.
      Clip(frame, batch.state.clip);
      DrawBatch(*this, frame, batch, Over());
    }
  }
}

// The renderer has no stencil. So the batch goes into one layer and the masks into another, the second cuts
// the first, and what is left is laid over the target.
void SdlDevice::DrawMasked(const RenderFrame& frame, const Batch& batch, const Target& target) {
  if (!batchLayer) batchLayer = std::make_unique<SdlTexture>(context, frame.size, SDL_TEXTUREACCESS_TARGET);
  // The mask layer exists by now, as `Draw` comes here only for frames with masks. If either
  // texture could not be made, the batch is not drawn.
  if (!batchLayer->Handle() || !maskLayer->Handle()) return;
  const bool inside = batch.state.maskInteraction == MaskInteraction::VisibleInsideMask;
  const SDL_Rect area = BoundsOf(VerticesOf(frame, batch), frame.size);

  Select({batchLayer->Handle(), Whole(frame.size)});
  // All masked batches share this layer, so what the last one left must go first.
  Clear({});
  DrawBatch(*this, frame, batch, Over());
  // The masks add no colour of their own and only scale what the layer holds. Where their alpha is
  // 0.25, a batch visible inside keeps a quarter of its colour and alpha, and one visible outside
  // keeps three quarters.
  maskLayer->Copy(area, Blend(SDL_BLENDFACTOR_ZERO,
                              inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
  Select(target);
  // `Select` has just removed the clip, so the batch's own is set for the final copy.
  Clip(frame, batch.state.clip);
  batchLayer->Copy(area, Over());
}

// Pixels written in the middle of a frame would make the driver draw what it has so far, and wait for it.
void SdlDevice::UploadAll(const RenderFrame& frame) {
  for (const Batch& mask : frame.masks) mask.state.texture->Upload(*this);
  for (const Batch& batch : frame.batches) batch.state.texture->Upload(*this);
}

void SdlDevice::DrawMaskLayer(const RenderFrame& frame) {
  // Both layers go together, so that they always match each other and the frame in size. A frame
  // without masks frees their memory.
  if (maskLayer && (frame.masks.empty() || maskLayer->Size() != frame.size)) {
    maskLayer.reset();
    batchLayer.reset();
  }
  if (frame.masks.empty()) return;
  if (!maskLayer) maskLayer = std::make_unique<SdlTexture>(context, frame.size, SDL_TEXTUREACCESS_TARGET);

  Select({maskLayer->Handle(), Whole(frame.size)});
  Clear({});
  // Overlapping masks build up: two with alpha 0.5 leave 0.75 in the layer.
  for (const Batch& mask : frame.masks) DrawBatch(*this, frame, mask, Over());
}

void SdlDevice::Select(const Target& target) {
  SDL_SetRenderTarget(context->Renderer(), target.texture);
  SDL_RenderSetViewport(context->Renderer(), &target.viewport);
  SDL_RenderSetClipRect(context->Renderer(), nullptr);
}

void SdlDevice::Clear(Pixel color) {
  SDL_SetRenderDrawColor(context->Renderer(), color.r, color.g, color.b, color.a);
  // SDL clears the whole target whatever the viewport, so the window around a smaller frame takes
  // the background colour too.
  SDL_RenderClear(context->Renderer());
}

void SdlDevice::Clip(const RenderFrame& frame, const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(context->Renderer(), nullptr);
    return;
  }
  // Clips have y up and SDL has y down. In a frame 600 high, a clip from (10, 100) to (110, 250)
  // becomes x 10, y 350, width 100, height 150. The edges are rounded rather than the size, so
  // clips that share an edge still meet after rounding.
  const glm::ivec2 low = glm::round(glm::clamp(clip->min, Vec2(0), Vec2(frame.size)));
  const glm::ivec2 high = glm::round(glm::clamp(clip->max, Vec2(0), Vec2(frame.size)));
  const SDL_Rect area{low.x, frame.size.y - high.y, high.x - low.x, high.y - low.y};
  SDL_RenderSetClipRect(context->Renderer(), &area);
}

}  // namespace morvane
