/*
 * Imitates Firebase Remote Config with three sets of texts. A fetch fills one from the file,
 * activation copies it to the set that is served, and the defaults stand behind that. The four
 * asynchronous calls go through Perform.
 */
#include "platform/firebase/local_firebase_remote_config.h"

#include "platform/firebase/local_firebase.h"
#include "platform/remote_values/remote_config_file.h"

namespace morvane::platform {
namespace {

constexpr int kBadDataErrorCode = 3;

}  // namespace

Task<> LocalFirebaseRemoteConfig::SetConfigSettingsAsync(ConfigSettings) {
  return Perform("settings", [] {});
}

Task<> LocalFirebaseRemoteConfig::SetDefaultsAsync(RemoteTexts newDefaults) {
  return Perform("defaults", [&] { defaults = std::move(newDefaults); });
}

Task<> LocalFirebaseRemoteConfig::FetchAsync(std::optional<TimeSpan>) {
  return Perform("fetch", [this] {
    try {
      // A failed read throws before the assignment, so the values of the last good fetch remain.
      fetched = ReadRemoteConfigFile();
    } catch (const RemoteValueError& error) {
      throw FirebaseException(kBadDataErrorCode, error.what());
    }
  });
}

Task<> LocalFirebaseRemoteConfig::ActivateAsync() {
  return Perform("activate", [this] { activated = fetched; });
}

RemoteValue LocalFirebaseRemoteConfig::GetValue(const std::string& key) {
  // Presence decides, not content: an activated empty text still wins over a default.
  for (const RemoteTexts* source : {&activated, &defaults}) {
    if (const auto found = source->find(key); found != source->end()) return {key, found->second};
  }
  return {key, ""};
}

// The work runs before this returns, which is why SetDefaultsAsync may capture its argument by
// reference. Its effect can thus be seen before the task ends. Only a FirebaseException becomes a
// failed task; another exception goes straight to the caller.
Task<> LocalFirebaseRemoteConfig::Perform(std::string_view operation, const std::function<void()>& work) {
  const Conduct conduct = script.Take(operation);
  std::exception_ptr error;
  try {
    if (conduct.fails) throw ScriptedFirebaseFailure(operation);
    work();
  } catch (const FirebaseException&) {
    error = std::current_exception();
  }

  const Promise<> promise;
  script.Deliver(conduct, [promise, error] { error ? promise.Fail(error) : promise.Set(); });
  return promise.GetTask();
}

}  // namespace morvane::platform
