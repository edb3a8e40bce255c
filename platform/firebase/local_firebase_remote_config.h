#pragma once

#include <functional>

#include "platform/firebase/firebase_remote_config.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for Firebase Remote Config: a fetch reads `remote_config.json` in the data folder. Its script's
// operations are "settings", "defaults", "fetch" and "activate".
class LocalFirebaseRemoteConfig final : public IFirebaseRemoteConfig {
 public:
  Task<> SetConfigSettingsAsync(ConfigSettings settings) override;
  Task<> SetDefaultsAsync(RemoteTexts newDefaults) override;
  Task<> FetchAsync(std::optional<TimeSpan> cacheExpiration) override;
  Task<> ActivateAsync() override;
  RemoteValue GetValue(const std::string& key) override;

  StandInScript script;

 private:
  // Does the work at once, unless it is to fail. The task ends when the script says.
  Task<> Perform(std::string_view operation, const std::function<void()>& work);

  RemoteTexts defaults;
  RemoteTexts fetched;
  RemoteTexts activated;
};

}  // namespace morvane::platform
