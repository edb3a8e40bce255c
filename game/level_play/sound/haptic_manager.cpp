#include "game/level_play/sound/haptic_manager.h"

#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/player_services/haptics/vibration_effect.h"

namespace morvane::game {

void HapticManager::PlaySuccessHaptic() {
  if (PlayerPrefsManager::IsVibrationDisabled()) return;
  const std::vector<std::int64_t> successPatternDuration{0, 20, 20, 80};
  const std::vector<int> successPatternAmplitude{0, 40, 40, 255};

  // Moves buzz in the middle of their work, which a faulty motor must not cut short.
  Guarded(nullptr,
          [&] { sdk::VibrationEffect::VibrateWaveform(successPatternDuration, successPatternAmplitude); });
}

}  // namespace morvane::game
