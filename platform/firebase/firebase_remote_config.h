#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "platform/remote_values/remote_value.h"

namespace morvane::platform {

// How long a fetch may take, and how soon another may follow.
struct ConfigSettings {
  uint64_t fetchTimeoutInMilliseconds = 0;
  uint64_t minimumFetchIntervalInMilliseconds = 0;
};

// Firebase Remote Config. Fetched values are served once they have been activated.
class IFirebaseRemoteConfig {
 public:
  virtual ~IFirebaseRemoteConfig() = default;

  virtual Task<> SetConfigSettingsAsync(ConfigSettings settings) = 0;
  virtual Task<> SetDefaultsAsync(RemoteTexts defaults) = 0;
  virtual Task<> FetchAsync(std::optional<TimeSpan> cacheExpiration) = 0;
  virtual Task<> ActivateAsync() = 0;

  // The activated value, else the default, else an empty text.
  virtual RemoteValue GetValue(const std::string& key) = 0;
};

}  // namespace morvane::platform
