#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace morvane {

// The play area in pixels, with (0, 0) at its bottom left and y up. A headless run has one too. In a window
// that is too wide for the game it is the centred part that the game fills.
class Screen {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  static int Width();
  static int Height();
  static Vec2 Size();
  static Rect Bounds();

  // The part that no notch or system bar covers.
  static Rect SafeArea();

  // Pixels per density-independent pixel. The play area counts as a phone of ordinary height, whatever its
  // size on the desktop.
  static float Density();

  // For the window, and for tests. Resizing makes the whole screen safe again.
  static void Resize(glm::ivec2 size);
  static void SetSafeArea(Rect area);

  // Raised after the size or the safe area has changed.
  static inline StaticEvent<> Changed;

  // How the window paces its frames. A target of 0 or less leaves the rate to the display.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool VerticalSync();
  static void SetVerticalSync(bool on);
};

}  // namespace morvane
