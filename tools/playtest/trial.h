#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/screen.h"
#include "engine/pixels/bitmap.h"
#include "engine/scene/application.h"

namespace morvane::playtest {

// The circumstances in which a level is played.
struct TrialOptions {
  glm::ivec2 size = Screen::kDefaultSize;
  double framesPerSecond = 60;
  bool takesDetours = false;
  bool takesShots = false;
};

// What came of playing one level.
struct Verdict {
  bool passed = false;
  std::string text;  // The moves that won, or all that went wrong, a line for each.

  // Empty without shots.
  Bitmap strip;
  Bitmap card;
};

// Launches the game at the level in that document, on the setup's data folder, and plays up to its end page.
Verdict TryLevel(AppSetup setup, const std::string& document, const TrialOptions& options);

}  // namespace morvane::playtest
