/*
 * Captures the run with the device that already draws it, or else with one that needs no display.
 */
#include "engine/sdl/screenshot.h"

#include "engine/core/backend.h"
#include "engine/graphics/drawing.h"
#include "engine/pixels/image_files.h"
#include "engine/sdl/sdl_device.h"

namespace morvane {
namespace {

// The 1x1 window does not limit a capture, which goes into a texture of the frame's size.
PerRun<SdlDevice> offscreenDevice{
    [] { return SdlDevice(std::make_shared<SdlContext>(SdlContext::Display::None, "", glm::ivec2(1))); }};

}  // namespace

Bitmap CaptureScreen() {
  return Drawing::Capture(Drawing::IsOn() ? Backend<RenderDevice>::Get() : *offscreenDevice);
}

void SaveScreenshot(const std::filesystem::path& file) {
  SavePng(CaptureScreen(), file);
}

}  // namespace morvane
