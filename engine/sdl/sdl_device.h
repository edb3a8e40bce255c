#pragma once

#include "engine/graphics/render_device.h"
#include "engine/sdl/sdl_context.h"

namespace morvane {

class SdlTexture;

// Draws frames with SDL's renderer. A frame smaller than the window is shown in the middle of it.
class SdlDevice final : public RenderDevice {
 public:
  explicit SdlDevice(std::shared_ptr<SdlContext> context);
  ~SdlDevice() override;

  std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2 size) override;
  void Present(const RenderFrame& frame) override;
  Bitmap Capture(const RenderFrame& frame) override;

 private:
  struct Target;

  void Draw(const RenderFrame& frame, const Target& target);
  void UploadAll(const RenderFrame& frame);
  void DrawMasked(const RenderFrame& frame, const Batch& batch, const Target& target);
  void DrawMaskLayer(const RenderFrame& frame);
  void Select(const Target& target);
  void Clear(Pixel color);
  void Clip(const RenderFrame& frame, const std::optional<Rect>& clip);

  std::shared_ptr<SdlContext> context;
  std::unique_ptr<SdlTexture> maskLayer;
  std::unique_ptr<SdlTexture> batchLayer;
};

}  // namespace morvane
