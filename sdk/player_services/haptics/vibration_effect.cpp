/*
 * Turns requests for haptics into Java calls on the vibrator or on the game's view. Effects are
 * built by a static factory in `PlayEffect` or as a composition, and then go through `Play`, which
 * asks whether there is a vibrator. Where effects cannot be used, one-shots and waveforms fall
 * back to the legacy calls, which hand plain numbers to the same `Play`. View feedback goes its
 * own way, without a vibrator check.
 */
#include "sdk/player_services/haptics/vibration_effect.h"

#include <stdexcept>

#include "engine/core/backend.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/player_services/haptics/common_classes.h"

namespace morvane::sdk {
namespace {

using platform::JavaObject;

constexpr int kFullAmplitude = 255;
constexpr int kIgnoreGlobalSetting = 2;

void CheckAmplitude(int amplitude) {
  // Both ends are allowed: -1 and 255 pass, -2 and 256 throw.
  if (amplitude < VibrationEffect::DEFAULT_AMPLITUDE || amplitude > kFullAmplitude) {
    throw std::out_of_range("amplitude must be between -1 and 255");
  }
}

template <class... Arguments>
bool Play(const Arguments&... arguments) {
  if (!CommonClasses::HasVibrator()) return false;
  // The argument types pick the Java overload of `vibrate`: a duration, a pattern with its repeat
  // index, or an effect.
  CommonClasses::VibratorService().Call("vibrate", arguments...);
  return true;
}

template <class... Arguments>
bool PlayEffect(std::string_view factory, const Arguments&... arguments) {
  // `Play` checks for a vibrator too, but its argument is built before it runs. Without this test
  // the factory would be called on a null class below API 26.
  if (!CommonClasses::SupportVibrationEffect() || !CommonClasses::HasVibrator()) return false;
  return Play(CommonClasses::VibrationEffectClass().Call<JavaObject>(factory, arguments...));
}

void AddPrimitive(const JavaObject& composition, const CompositeVibration& vibration) {
  const int primitive = static_cast<int>(vibration.primitiveID);
  // Each Java overload takes one value more than the one before, so a delay has no place without a
  // scale: with no scale and a delay of 50, just the primitive is sent.
  if (!vibration.scale) return composition.Call("addPrimitive", primitive);
  if (!vibration.delay) return composition.Call("addPrimitive", primitive, *vibration.scale);
  composition.Call("addPrimitive", primitive, *vibration.scale, *vibration.delay);
}

}  // namespace

bool VibrationEffect::CanVibrate() {
  return CommonClasses::HasVibrator();
}

bool VibrationEffect::VibratePredefined(VibrationEffectConstants effect) {
  // On false, `Vibrator::Vibrate` goes on to the view's feedback.
  if (!CommonClasses::SupportPredefinedEffect()) return false;
  PlayEffect("createPredefined", static_cast<int>(effect));
  return true;
}

bool VibrationEffect::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
  CheckAmplitude(amplitude);
  // Without amplitude control 255 replaces what was asked, the default of -1 included, so 80 is
  // sent as 255. Below API 26 `PlayEffect` gives false, and the duration alone goes to the legacy
  // call.
  return PlayEffect("createOneShot", milliseconds,
                    CommonClasses::HasAmplitudeControl() ? amplitude : kFullAmplitude) ||
         LegacyVibration::VibrateInternal(milliseconds);
}

bool VibrationEffect::VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
  return PlayEffect("createWaveform", timings, repeat) || LegacyVibration::VibrateInternal(timings, repeat);
}

bool VibrationEffect::VibrateWaveform(const std::vector<std::int64_t>& timings,
                                      const std::vector<int>& amplitudes, int repeat) {
  // Amplitude control implies API 26 and a vibrator, which is what `PlayEffect` checks, so the
  // call at the end needs no legacy one after it.
  if (!CommonClasses::HasAmplitudeControl()) return VibrateWaveform(timings, repeat);
  for (const int amplitude : amplitudes) CheckAmplitude(amplitude);
  return PlayEffect("createWaveform", timings, amplitudes, repeat);
}

void VibrationEffect::Cancel() {
  CommonClasses::VibratorService().Call("cancel");
}

bool LegacyVibration::VibrateInternal(std::int64_t milliseconds) {
  return Play(milliseconds);
}

bool LegacyVibration::VibrateInternal(const std::vector<std::int64_t>& pattern, int repeat) {
  return Play(pattern, repeat);
}

bool HapticFeedback::Feedback(HapticFeedbackConstants constant) {
  try {
    // Inside the `try`, so that a Java error while finding the view also counts as not played.
    const JavaObject& view = CommonClasses::EnginePlayer();
    const int feedback = static_cast<int>(constant);
    // Up to API 32 the flag asks Android to play even if the user has turned touch feedback off.
    // From 33 on the call goes without it.
    return CommonClasses::SupportOverrideGlobalSetting()
               ? view.Call<bool>("performHapticFeedback", feedback, kIgnoreGlobalSetting)
               : view.Call<bool>("performHapticFeedback", feedback);
  } catch (const platform::JavaError&) {
    LogExtensions::Log(std::current_exception(), "Error occurred while calling \"performHapticFeedback\"");
    return false;
  }
}

bool VibrationEffectComposition::Vibrate(std::span<const CompositeVibration> vibrations) {
  if (!CommonClasses::SupportVibrationCompositionEffect()) return false;
  // The class is not null here, as API 30 is above the 26 that it needs.
  const auto composition = CommonClasses::VibrationEffectClass().Call<JavaObject>("startComposition");
  // The order of the span is the order of play.
  for (const CompositeVibration& vibration : vibrations) AddPrimitive(composition, vibration);

  const JavaObject classes = Backend<platform::IJavaBridge>::Get().FindClass("java.lang.Class");
  const auto effectClass =
      classes.Call<JavaObject>("forName", std::string(CommonClasses::kVibrationEffectClass));
  return Play(effectClass.Call<JavaObject>("cast", composition.Call<JavaObject>("compose")));
}

}  // namespace morvane::sdk
