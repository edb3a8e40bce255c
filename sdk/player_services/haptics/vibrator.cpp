/*
 * Plays single vibrations, presets and timed sequences under one on/off switch. A preset is looked
 * up in the settings as a sequence, a sequence runs as a routine that waits between beats, and
 * each beat ends in `Vibrate`. Off Android, `Vibrate` and `VibratePreset` log a name instead.
 */
#include "sdk/player_services/haptics/vibrator.h"

#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/routine_manager.h"
#include "sdk/player_services/haptics/common_classes.h"
#include "sdk/player_services/haptics/vibration_effect.h"
#include "sdk/player_services/haptics/vibrator_debugger.h"

namespace morvane::sdk {

void Vibrator::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

bool Vibrator::Enabled() {
  // `SetEnabled` fills the same optional, so a value set before the first read keeps the settings'
  // switch from being read here.
  std::optional<bool>& enabled = Instance().enabled;
  if (!enabled) enabled = Config().Enabled();
  return *enabled;
}

bool Vibrator::CanVibrate() {
  return CommonClasses::OnAndroid() && CommonClasses::HasVibrator();
}

void Vibrator::Vibrate(VibrationType type) {
  if (!Enabled()) return;
  if (!CommonClasses::OnAndroid()) return Logger().Debug("Vibrated: " + EnumName(type));

  // With the defaults, `Medium` is tried as `EFFECT_CLICK`, then as the view's `VIRTUAL_KEY`, then
  // as a one-shot of 150 ms. A type without a row in the table makes `at` throw.
  const VibrationEffectConstants effect = Config().androidVibrationEffectFallbacks.at(type);
  if (VibrationEffect::VibratePredefined(effect)) return;
  if (HapticFeedback::Feedback(Config().androidHapticFeedbackFallbacks.at(effect))) return;
  VibrationEffect::VibrateOneShot(Config().defaultVibrationDuration);
}

void Vibrator::VibratePreset(VibrationPreset preset) {
  if (!Enabled()) return;
  if (!CommonClasses::OnAndroid()) return Logger().Debug("Vibration preset: " + EnumName(preset));
  VibrateSequence(Config().androidVibrationPresetFallbacks.at(preset));
}

void Vibrator::VibrateSequence(std::vector<VibrationSequence> entries) {
  // The routine owns its beats, as it runs on after this call has returned.
  if (Enabled()) RoutineExtensions::Start(PlaySequence(std::move(entries)));
}

// Every beat is timed from the start, so that late frames do not add up.
Routine Vibrator::PlaySequence(std::vector<VibrationSequence> entries) {
  double due = Time::Real();
  for (const VibrationSequence& entry : entries) {
    due += entry.delay;
    // Delays of 0, 0.15 and 0.15 make beats due at 0, 0.15 and 0.30; if the second comes at 0.17,
    // the third waits 0.13. An overdue beat plays without a wait.
    if (due > Time::Real()) co_await RealSeconds(due - Time::Real());
    // Asks the switch again, so turning it off silences the beats still to come.
    Vibrate(entry.vibrationType);
  }
}

}  // namespace morvane::sdk
