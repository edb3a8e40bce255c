#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/player_services/haptics/vibrator_config.h"

namespace morvane::sdk {

class VibratorDebugger;

// The haptics module. It turns a kind of vibration into the best effect that the device has.
class Vibrator final : public Module<Vibrator, VibratorConfig, VibratorDebugger> {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  // The settings' switch as first read, until it is set. It does not hold back `VibrationEffect`.
  static bool Enabled();
  static void SetEnabled(bool value) { Instance().enabled = value; }
  static bool CanVibrate();

  static void Vibrate(VibrationType type);
  static void VibratePreset(VibrationPreset preset);
  // Returns at once. The delays are in real time.
  static void VibrateSequence(std::vector<VibrationSequence> entries);

 private:
  void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
  static Routine PlaySequence(std::vector<VibrationSequence> entries);

  std::optional<bool> enabled;
};

}  // namespace morvane::sdk
