#pragma once

namespace morvane::game {

// The game's one vibration.
struct HapticManager {
  // Does nothing while the player has vibration off.
  static void PlaySuccessHaptic();
};

}  // namespace morvane::game
