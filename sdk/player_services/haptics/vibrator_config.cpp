/*
 * Builds the default tables that turn a vibration type or preset into something a device can play,
 * and describes the Android ones to the settings by name. On Android a type leads to an effect,
 * and the effect to a view feedback for when it cannot be played. The iOS tables are constant and
 * not described, so they stay as built here.
 */
#include "sdk/player_services/haptics/vibrator_config.h"

#include "engine/content/fields.h"

namespace morvane::sdk {
namespace {

using enum VibrationType;
using enum VibrationEffectConstants;
using enum HapticFeedbackConstants;

// In seconds, like the delays it fills.
constexpr float kBeat = 0.15f;

}  // namespace

void VibrationSequence::Describe(Fields& fields) {
  fields.Required("VibrationType", vibrationType);
  fields.Optional("Delay", delay);
}

// Delays count from the beat before, so `Error` plays at 0, 0.15 and 0.30 seconds. No type
// defaults to `EFFECT_DOUBLE_CLICK`, but its feedback row is needed if the settings choose it, as
// `Vibrator::Vibrate` looks the effect up with `at`.
VibratorConfig::VibratorConfig()
    : iosImpactFeedbacks{{Soft, ImpactFeedback::Soft},   {Selection, ImpactFeedback::Selection},
                         {Light, ImpactFeedback::Light}, {Medium, ImpactFeedback::Medium},
                         {Rigid, ImpactFeedback::Rigid}, {Heavy, ImpactFeedback::Heavy}},
      iosNotificationFeedbacks{{VibrationPreset::Warning, NotificationFeedback::Warning},
                               {VibrationPreset::Error, NotificationFeedback::Error},
                               {VibrationPreset::Success, NotificationFeedback::Success}},
      androidVibrationPresetFallbacks{{VibrationPreset::Success, {{Light, 0}, {Heavy, kBeat}}},
                                      {VibrationPreset::Warning, {{Heavy, 0}, {Light, kBeat}}},
                                      {VibrationPreset::Error, {{Heavy, 0}, {Heavy, kBeat}, {Heavy, kBeat}}}},
      androidVibrationEffectFallbacks{{Soft, EFFECT_TICK},         {Selection, EFFECT_TICK},
                                      {Light, EFFECT_TICK},        {Medium, EFFECT_CLICK},
                                      {Rigid, EFFECT_HEAVY_CLICK}, {Heavy, EFFECT_HEAVY_CLICK}},
      androidHapticFeedbackFallbacks{{EFFECT_TICK, LONG_PRESS},
                                     {EFFECT_DOUBLE_CLICK, VIRTUAL_KEY},
                                     {EFFECT_CLICK, VIRTUAL_KEY},
                                     {EFFECT_HEAVY_CLICK, VIRTUAL_KEY}} {}

void VibratorConfig::Describe(Fields& fields) {
  // These names are the keys in the settings and must change together with them.
  fields.Optional("AndroidVibrationPresetFallbacks", androidVibrationPresetFallbacks);
  fields.Optional("AndroidVibrationEffectFallbacks", androidVibrationEffectFallbacks);
  fields.Optional("AndroidHapticFeedbackFallbacks", androidHapticFeedbackFallbacks);
  fields.Optional("DefaultVibrationDuration", defaultVibrationDuration);
}

}  // namespace morvane::sdk
