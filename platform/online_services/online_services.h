#pragma once

#include <string>

#include "engine/core/task.h"

namespace morvane::platform {

enum class ServicesInitializationState { Uninitialized, Initializing, Initialized };

// Which deployment of the services to talk to.
struct InitializationOptions {
  std::string environmentName;
};

// The engine's online services.
class IOnlineServices {
 public:
  virtual ~IOnlineServices() = default;

  virtual Task<> InitializeAsync(const InitializationOptions& options) = 0;
  virtual ServicesInitializationState State() const = 0;
  virtual void SetExternalUserId(const std::string& userId) = 0;
};

}  // namespace morvane::platform
