#pragma once

#include "platform/java/java_bridge.h"

namespace morvane::sdk {

// The Android objects that haptics needs, each looked up once a run, and what the device can do.
class CommonClasses {
 public:
  static constexpr std::string_view kVibrationEffectClass = "android.os.VibrationEffect";

  // Elsewhere there is no Java runtime, and all that follows throws.
  static bool OnAndroid();

  static const platform::JavaObject& EngineCurrentActivity();
  // The view in which the game is drawn.
  static const platform::JavaObject& EnginePlayer();
  static const platform::JavaObject& VibratorService();
  // Null on a device that has no such class.
  static const platform::JavaObject& VibrationEffectClass();
  static int SDKVersion();

  static bool SupportVibrationEffect() { return SDKVersion() >= 26; }
  static bool SupportPredefinedEffect() { return SDKVersion() >= 29; }
  static bool SupportVibrationCompositionEffect() { return SDKVersion() >= 30; }
  static bool SupportOverrideGlobalSetting() { return SDKVersion() <= 32; }
  static bool HasVibrator();
  static bool HasAmplitudeControl();
};

}  // namespace morvane::sdk
