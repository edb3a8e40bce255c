/*
 * Fills the module's debugger with a view of `CanVibrate` and buttons that play vibrations. The
 * buttons for types and presets go through `Vibrator`, so they obey its switch and use its
 * fallbacks. Those for effects and view feedback call the lower classes directly, which shows what
 * the device itself does with one constant.
 */
#include "sdk/player_services/haptics/vibrator_debugger.h"

#include "sdk/player_services/haptics/vibration_effect.h"

namespace morvane::sdk {

void VibratorDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  // Passes the function itself, not a result taken now.
  AddRequiredView("CanVibrate", Vibrator::CanVibrate);
}

void VibratorDebugger::InitializeOptionalParameters() {
  using enum VibrationType;
  using enum HapticFeedbackConstants;

  const std::pair<const char*, VibrationType> types[] = {
      {"VibrateSoft", Soft},     {"VibrateSelection", Selection}, {"VibrateLight", Light},
      {"VibrateMedium", Medium}, {"VibrateRigid", Rigid},         {"VibrateHeavy", Heavy},
  };
  for (const auto& [name, type] : types) {
    // The type is captured by value, as the local array is gone once this method has returned.
    AddOptionalButton(name, [type] { Vibrator::Vibrate(type); });
  }
  const std::pair<const char*, VibrationPreset> presets[] = {
      {"VibratePresetSuccess", VibrationPreset::Success},
      {"VibratePresetWarning", VibrationPreset::Warning},
      {"VibratePresetError", VibrationPreset::Error},
  };
  for (const auto& [name, preset] : presets) {
    AddOptionalButton(name, [preset] { Vibrator::VibratePreset(preset); });
  }
  for (const auto effect :
       {VibrationEffectConstants::EFFECT_CLICK, VibrationEffectConstants::EFFECT_TICK,
        VibrationEffectConstants::EFFECT_HEAVY_CLICK, VibrationEffectConstants::EFFECT_DOUBLE_CLICK}) {
    // Below API 29 this plays nothing, since the fallbacks are in `Vibrator::Vibrate`.
    AddOptionalButton(EnumName(effect), [effect] { VibrationEffect::VibratePredefined(effect); });
  }
  // `HF_KEYBOARD_TAP` serves for `KEYBOARD_PRESS` too, as both are 3.
  const std::pair<const char*, HapticFeedbackConstants> feedbacks[] = {
      {"HF_LONG_PRESS", LONG_PRESS},
      {"HF_VIRTUAL_KEY", VIRTUAL_KEY},
      {"HF_CONTEXT_CLICK", CONTEXT_CLICK},
      {"HF_KEYBOARD_TAP", KEYBOARD_TAP},
      {"HF_CLOCK_TICK", CLOCK_TICK},
      {"HF_KEYBOARD_RELEASE", KEYBOARD_RELEASE},
      {"HF_TEXT_HANDLE_MOVE", TEXT_HANDLE_MOVE},
      {"HF_GESTURE_START", GESTURE_START},
      {"HF_GESTURE_END", GESTURE_END},
      {"HF_CONFIRM", CONFIRM},
      {"HF_REJECT", REJECT},
      {"HF_VIRTUAL_KEY_RELEASE", VIRTUAL_KEY_RELEASE},
  };
  for (const auto& [name, feedback] : feedbacks) {
    AddOptionalButton(name, [feedback] { HapticFeedback::Feedback(feedback); });
  }
}

}  // namespace morvane::sdk
