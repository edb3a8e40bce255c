#include "sdk/player_services/haptics/vibrator_debugger.h"

#include "sdk/player_services/haptics/vibration_effect.h"

namespace morvane::sdk {

void VibratorDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  AddRequiredView("CanVibrate", Vibrator::CanVibrate);
}

void VibratorDebugger::InitializeOptionalParameters() {
  using enum VibrationType;
  using enum VibrationEffectConstants;
  using enum HapticFeedbackConstants;

  for (const VibrationType type : {Soft, Selection, Light, Medium, Rigid, Heavy}) {
    AddOptionalButton("Vibrate" + EnumName(type), [type] { Vibrator::Vibrate(type); });
  }
  for (const auto preset : {VibrationPreset::Success, VibrationPreset::Warning, VibrationPreset::Error}) {
    AddOptionalButton("VibratePreset" + EnumName(preset), [preset] { Vibrator::VibratePreset(preset); });
  }
  for (const auto effect : {EFFECT_CLICK, EFFECT_TICK, EFFECT_HEAVY_CLICK, EFFECT_DOUBLE_CLICK}) {
    AddOptionalButton(EnumName(effect), [effect] { VibrationEffect::VibratePredefined(effect); });
  }
  for (const auto feedback :
       {LONG_PRESS, VIRTUAL_KEY, CONTEXT_CLICK, KEYBOARD_TAP, CLOCK_TICK, KEYBOARD_RELEASE, TEXT_HANDLE_MOVE,
        GESTURE_START, GESTURE_END, CONFIRM, REJECT, VIRTUAL_KEY_RELEASE}) {
    AddOptionalButton("HF_" + EnumName(feedback), [feedback] { HapticFeedback::Feedback(feedback); });
  }
}

}  // namespace morvane::sdk
