#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "sdk/foundation/framework/module_config.h"
#include "sdk/player_services/haptics/android_constants.h"
#include "sdk/player_services/haptics/taptic_engine.h"

namespace morvane::sdk {

enum class VibrationType { Soft, Selection, Light, Medium, Rigid, Heavy };
enum class VibrationPreset { Warning, Error, Success };

// One beat of a sequence.
struct VibrationSequence {
  void Describe(Fields& fields);

  VibrationType vibrationType = VibrationType::Soft;
  // Seconds after the beat before it.
  float delay = 0;
};

using VibrationSequenceStorage = std::vector<VibrationSequence>;

// What each type and preset comes to on a device, and what is tried when the device lacks that.
class VibratorConfig final : public ModuleConfig {
 public:
  VibratorConfig();

  void Describe(Fields& fields) override;
  bool InternetRequired() const override { return false; }

  const std::map<VibrationType, ImpactFeedback> iosImpactFeedbacks;
  const std::map<VibrationPreset, NotificationFeedback> iosNotificationFeedbacks;
  std::map<VibrationPreset, VibrationSequenceStorage> androidVibrationPresetFallbacks;
  std::map<VibrationType, VibrationEffectConstants> androidVibrationEffectFallbacks;
  std::map<VibrationEffectConstants, HapticFeedbackConstants> androidHapticFeedbackFallbacks;
  // In milliseconds.
  std::int64_t defaultVibrationDuration = 150;
};

}  // namespace morvane::sdk
