/*
 * Imitates the part of Android's Java runtime that the game reaches through the bridge. FindClass
 * is the way in, and from the classes it returns a caller gets to the activity, its view, the
 * vibrator and the vibration effects. The abilities settings decide which classes and methods
 * exist and what they answer. Vibrations and haptic feedback end in Play, which keeps a list that
 * Played copies out under the same lock.
 */
#include "platform/java/local_android_device.h"

#include <fmt/ranges.h>

#include "platform/java/advertising_id_client.h"

namespace morvane::platform {
namespace {

using Ints = std::vector<std::int32_t>;
using Longs = std::vector<std::int64_t>;

// The API levels that brought each feature.
constexpr int kVibrationEffectLevel = 26;
constexpr int kPredefinedEffectLevel = 29;
constexpr int kCompositionLevel = 30;

constexpr std::int32_t kContentViewId = 0x01020002;
constexpr std::size_t kMaxPlayed = 256;

}  // namespace

// Gives each known class only what callers read from it. A class that the device lacks throws, as
// on Android: at API level 25 the vibration effects are not found, at 26 they are.
JavaObject LocalAndroidDevice::FindClass(std::string_view name) {
  LocalJavaObject found = Object(std::string(name));
  if (name == kPlayerClass) return found.Field("currentActivity", Activity()).Handle();
  if (name == "android.os.Build$VERSION") return found.Field("SDK_INT", abilities.apiLevel).Handle();
  if (name == "android.R$id") return found.Field("content", kContentViewId).Handle();
  if (name == "java.lang.Class") return ClassClass();
  if (name == "android.os.VibrationEffect" && abilities.apiLevel >= kVibrationEffectLevel) {
    return VibrationEffectClass();
  }
  if (name == AdvertisingIdClient::kClass && abilities.hasPlayServices) return AdvertisingIdClientClass();
  throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", name));
}

std::vector<std::string> LocalAndroidDevice::Played() const {
  const std::scoped_lock lock(mutex);
  return played;
}

JavaObject LocalAndroidDevice::Activity() {
  const JavaObject content =
      Object("ViewGroup")
          .Method<int>("getChildAt", [this](int i) { return i == 0 ? View() : JavaObject(); })
          .Handle();
  return Object("Activity")
      .Method<int>("findViewById",
                   [content](int id) { return id == kContentViewId ? content : JavaObject(); })
      .Method<std::string>(
          "getSystemService",
          [this](const std::string& name) { return name == "vibrator" ? Vibrator() : JavaObject(); })
      .Handle();
}

JavaObject LocalAndroidDevice::View() {
  // One generic lambda serves both overloads. With haptic feedback off it records nothing and
  // returns false.
  const auto perform = [this](auto... arguments) {
    if (abilities.performsHapticFeedback) Play("performHapticFeedback", {arguments...});
    return abilities.performsHapticFeedback;
  };
  return Object("View")
      .Method<int>("performHapticFeedback", perform)
      .Method<int, int>("performHapticFeedback", perform)
      .Handle();
}

// The overloads of vibrate are told apart by their argument types, so a duration must come as a
// 64-bit integer. The one that takes an effect object exists from API level 26, like the effects
// themselves.
JavaObject LocalAndroidDevice::Vibrator() {
  LocalJavaObject vibrator = Object("Vibrator");
  vibrator.Method<>("hasVibrator", [this] { return abilities.hasVibrator; });
  AddPlaying<>(vibrator, "cancel");
  AddPlaying<std::int64_t>(vibrator, "vibrate");
  AddPlaying<Longs, int>(vibrator, "vibrate");
  if (abilities.apiLevel >= kVibrationEffectLevel) {
    vibrator.Method<>("hasAmplitudeControl", [this] { return abilities.hasAmplitudeControl; });
    AddPlaying<JavaObject>(vibrator, "vibrate");
  }
  return vibrator.Handle();
}

// Each factory method returns an object named after the call that made it. Level 29 adds the
// predefined effects and level 30 compositions, so a device at 28 has only the one-shot and
// waveform methods.
JavaObject LocalAndroidDevice::VibrationEffectClass() {
  LocalJavaObject effects = Object("VibrationEffect");
  AddEffectFactory<std::int64_t, int>(effects, "createOneShot");
  AddEffectFactory<Longs, int>(effects, "createWaveform");
  AddEffectFactory<Longs, Ints, int>(effects, "createWaveform");
  if (abilities.apiLevel >= kPredefinedEffectLevel) AddEffectFactory<int>(effects, "createPredefined");
  if (abilities.apiLevel >= kCompositionLevel)
    effects.Method<>("startComposition", [this] { return Composition(); });
  return effects.Handle();
}

// Collects the primitives in a list shared by the addPrimitive overloads and compose. Each
// addPrimitive returns the composition itself, so calls can be chained.
JavaObject LocalAndroidDevice::Composition() {
  const auto primitives = std::make_shared<std::vector<std::string>>();
  // Weak, because the composition owns the methods that hold this; a strong pointer would form a
  // cycle and the object would not be released. It is filled in below, once the composition
  // exists.
  const auto self = std::make_shared<std::weak_ptr<IJavaObject>>();
  const auto add = [primitives, self](auto... arguments) {
    primitives->push_back(LocalJavaObject::DescribeCall("addPrimitive", {arguments...}));
    return JavaObject(self->lock());
  };
  const auto composition = std::make_shared<LocalJavaObject>(script, "Composition");
  *self = composition;
  composition->Method<int>("addPrimitive", add)
      .Method<int, float>("addPrimitive", add)
      .Method<int, float, int>("addPrimitive", add)
      .Method<>("compose", [this, primitives] {
        // With primitives described as A and B, the effect is named "compose(A, B)"; with none,
        // "compose()".
        return Object(fmt::format("compose({})", fmt::join(*primitives, ", "))).Handle();
      });
  return JavaObject(composition);
}

JavaObject LocalAndroidDevice::ClassClass() {
  const auto forName = [this](const std::string& name) {
    // Called only for its exception, so an unknown name fails here as it does in FindClass.
    FindClass(name);
    return Object(name).Method<JavaObject>("cast", [](const JavaObject& object) { return object; }).Handle();
  };
  return Object("Class").Method<std::string>("forName", forName).Handle();
}

JavaObject LocalAndroidDevice::AdvertisingIdClientClass() {
  const auto getInfo = [this](const JavaObject&) {
    // The id is read when getId is called, so a change to the abilities after the info was fetched
    // still shows.
    return Object("Info").Method<>("getId", [this] { return abilities.advertisingId; }).Handle();
  };
  return Object("AdvertisingIdClient").Method<JavaObject>("getAdvertisingIdInfo", getInfo).Handle();
}

JavaValue LocalAndroidDevice::Play(std::string_view method, const JavaArguments& arguments) {
  const std::scoped_lock lock(mutex);
  // Drops the oldest entry when the list is full: the 257th call pushes out the first.
  if (played.size() == kMaxPlayed) played.erase(played.begin());
  played.push_back(LocalJavaObject::DescribeCall(method, arguments));
  // An empty value is Java's void.
  return {};
}

// Adds a method that records its own call. The vibrator is checked at each call, and without one
// the call is accepted but leaves no record.
template <class... Arguments>
void LocalAndroidDevice::AddPlaying(LocalJavaObject& object, const std::string& method) {
  object.Method<Arguments...>(method, [this, method](Arguments... arguments) {
    return abilities.hasVibrator ? Play(method, {arguments...}) : JavaValue();
  });
}

template <class... Arguments>
void LocalAndroidDevice::AddEffectFactory(LocalJavaObject& object, const std::string& method) {
  object.Method<Arguments...>(method, [this, method](Arguments... arguments) {
    return Object(LocalJavaObject::DescribeCall(method, {arguments...})).Handle();
  });
}

}  // namespace morvane::platform
