#pragma once

// The ways to Android's motor. Times are in milliseconds, each call tells whether it played anything, and
// what Java throws is passed on unless said otherwise.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sdk/player_services/haptics/android_constants.h"

namespace morvane::sdk {

// The best that the device's API level offers. An amplitude outside -1 to 255 throws `std::out_of_range`.
class VibrationEffect {
 public:
  static constexpr int DEFAULT_AMPLITUDE = -1;
  static constexpr int kNoRepeat = -1;

  static bool CanVibrate();
  static bool VibratePredefined(VibrationEffectConstants effect);
  static bool VibrateOneShot(std::int64_t milliseconds, int amplitude = DEFAULT_AMPLITUDE);
  // `repeat` is the index of the timing to go on from at the end.
  static bool VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat = kNoRepeat);
  // Without amplitude control the amplitudes are ignored.
  static bool VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                              int repeat = kNoRepeat);
  static void Cancel();
};

// What every API level has.
class LegacyVibration {
 public:
  static bool VibrateInternal(std::int64_t milliseconds);
  static bool VibrateInternal(const std::vector<std::int64_t>& pattern, int repeat);
};

// The view's own feedback. A failure is logged and counts as not played.
class HapticFeedback {
 public:
  static bool Feedback(HapticFeedbackConstants constant);
};

// One primitive of a composition. A delay counts only together with a scale.
struct CompositeVibration {
  VibrationEffectCompositionConstants primitiveID;
  std::optional<float> scale;
  std::optional<int> delay;
};

// Primitives played as one effect, from API level 30 on.
class VibrationEffectComposition {
 public:
  static bool Vibrate(std::span<const CompositeVibration> vibrations);
};

}  // namespace morvane::sdk
