#pragma once

#include <mutex>

#include "platform/java/local_java_object.h"

namespace morvane::platform {

// What the local device is and can do.
struct AndroidAbilities {
  int apiLevel = 34;
  bool hasVibrator = true;
  bool hasAmplitudeControl = true;
  // What the view answers when it is asked for haptic feedback.
  bool performsHapticFeedback = true;
  bool hasPlayServices = true;
  std::string advertisingId = "10ca1000-0000-4000-8000-000000000001";
};

// Stands in for a phone's Java runtime, with the classes that the SDK calls: the activity and its view, the
// vibrator and the advertising-id client. As on a phone, a class or method that is newer than the API level
// does not exist. It has no motor, so it keeps a list of what it would have played. Its script's operations
// are the Java methods' names.
class LocalAndroidDevice final : public IJavaBridge {
 public:
  JavaObject FindClass(std::string_view name) override;

  // The calls that reached the motor, oldest first, such as "vibrate(createOneShot(150, 255))", "cancel()" or
  // "performHapticFeedback(1, 2)".
  std::vector<std::string> Played() const;

  // Set these before the first call.
  AndroidAbilities abilities;
  StandInScript script;

 private:
  JavaObject Activity();
  JavaObject View();
  JavaObject Vibrator();
  JavaObject VibrationEffectClass();
  JavaObject Composition();
  JavaObject ClassClass();
  JavaObject AdvertisingIdClientClass();

  LocalJavaObject Object(std::string description) { return {script, std::move(description)}; }
  JavaValue Play(std::string_view method, const JavaArguments& arguments);

  template <class... Arguments>
  void AddPlaying(LocalJavaObject& object, const std::string& method);
  template <class... Arguments>
  void AddEffectFactory(LocalJavaObject& object, const std::string& method);

  mutable std::mutex mutex;
  std::vector<std::string> played;
};

}  // namespace morvane::platform
