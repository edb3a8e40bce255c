#pragma once

#include <memory>

#include "engine/graphics/render_device.h"

namespace morvane {

// Turns the live renderers into frames.
class Drawing {
 public:
  // From now on every frame of this run is drawn on `device`. Until then nothing is drawn or rasterised.
  static void Start(std::shared_ptr<RenderDevice> device);
  static bool IsOn();

  // Starts rasterising the pictures that the next frame shows, at the scales that it shows them, as that
  // frame would only once it is drawn. What is hidden waits until it is shown or preloaded.
  static void PreloadShown();

  // Draws the world as it stands, with every picture sharp. A run keeps to one device.
  static Bitmap Capture(RenderDevice& device);
};

}  // namespace morvane
