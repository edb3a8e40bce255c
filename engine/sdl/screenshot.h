#pragma once

#include <filesystem>

#include "engine/pixels/bitmap.h"

namespace morvane {

// Draws the run as it stands, at the size of `Screen` and with every picture waited for. It needs no display,
// and a headless run stays headless. For another size, resize the screen and step a frame first.
Bitmap CaptureScreen();

// The same as a PNG file. Throws if that cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace morvane
