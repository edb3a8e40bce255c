/*
 * Fetches Android's activity, game view, vibrator and effect class through the Java bridge on
 * first use, and answers later calls from one cache that the lookups share. The view and the
 * vibrator are reached through the activity, while the effect class depends on the API level.
 * `OnAndroid` is the question to ask first, since the lookups need a Java runtime.
 */
#include "sdk/player_services/haptics/common_classes.h"

#include <optional>

#include "engine/core/backend.h"

namespace morvane::sdk {
namespace {

using platform::IJavaBridge;
using platform::JavaObject;

struct Cache {
  JavaObject activity;
  JavaObject player;
  JavaObject vibrator;
  JavaObject effectClass;
  std::optional<int> sdkVersion;
};

PerRun<Cache> cache;

IJavaBridge& Java() {
  return Backend<IJavaBridge>::Get();
}

}  // namespace

bool CommonClasses::OnAndroid() {
  return Backend<IJavaBridge>::Find() != nullptr;
}

const JavaObject& CommonClasses::EngineCurrentActivity() {
  if (!cache->activity) cache->activity = Java().CurrentActivity();
  return cache->activity;
}

const JavaObject& CommonClasses::EnginePlayer() {
  if (!cache->player) {
    // `android.R$id` is Java's binary name for the nested class `android.R.id`. The first child of
    // that content view is taken as the game's.
    const int contentId = Java().FindClass("android.R$id").Get<int>("content");
    const auto content = EngineCurrentActivity().Call<JavaObject>("findViewById", contentId);
    cache->player = content.Call<JavaObject>("getChildAt", 0);
  }
  return cache->player;
}

const JavaObject& CommonClasses::VibratorService() {
  if (!cache->vibrator)
    cache->vibrator = EngineCurrentActivity().Call<JavaObject>("getSystemService", std::string("vibrator"));
  return cache->vibrator;
}

const JavaObject& CommonClasses::VibrationEffectClass() {
  // Below API 26 the entry stays null, and the version check is repeated at each call.
  if (!cache->effectClass && SupportVibrationEffect())
    cache->effectClass = Java().FindClass(kVibrationEffectClass);
  return cache->effectClass;
}

int CommonClasses::SDKVersion() {
  if (!cache->sdkVersion)
    cache->sdkVersion = Java().FindClass("android.os.Build$VERSION").Get<int>("SDK_INT");
  return *cache->sdkVersion;
}

bool CommonClasses::HasVibrator() {
  return VibratorService().Call<bool>("hasVibrator");
}

bool CommonClasses::HasAmplitudeControl() {
  // The version goes first, as Android's vibrator has no `hasAmplitudeControl` before API 26.
  return SupportVibrationEffect() && HasVibrator() && VibratorService().Call<bool>("hasAmplitudeControl");
}

}  // namespace morvane::sdk
