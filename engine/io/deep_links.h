#pragma once

#include <string>

#include "engine/core/event.h"

namespace morvane {

// Links that lead into the game.
class DeepLinks {
 public:
  // Raised for a link that arrives while the game runs.
  static inline StaticEvent<const std::string&> Activated;

  // The link that the game was started with, or nothing.
  static const std::string& LaunchUrl() { return *launchUrl; }
  static void SetLaunchUrl(std::string url) { *launchUrl = std::move(url); }

 private:
  static inline PerRun<std::string> launchUrl;
};

}  // namespace morvane
