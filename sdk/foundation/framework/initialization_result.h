#pragma once

#include "engine/core/callback.h"
#include "sdk/foundation/framework/subject.h"

namespace morvane::sdk {

enum class InitializationResult { Initialized, FailedToInitialize, Initializing, NotInitialized };

enum class FailureReason {
  Unknown,
  Disabled,
  Timeout,
  ThirdParty,
  NoInternet,
  InvalidConfig,
  InEditor,
  NoService
};

constexpr bool IsTerminal(InitializationResult result) {
  return result < InitializationResult::Initializing;
}

// Takes a result: from a start-up that reports it, or for someone who waits for it.
using ResultCallback = Callback<InitializationResult>;

// Something that takes time to start, and can be waited for.
class IAsyncInitialize {
 public:
  virtual ~IAsyncInitialize() = default;

  // Calls back once, with success or with failure: at once when the result is known.
  virtual void WhenReady(ResultCallback callback) = 0;
};

// What a module needs in order to start one of its services. A service's interface derives from this
// virtually, and `Service` then implements it.
class IInitializable : public IAsyncInitialize {
 public:
  virtual void Initialize() = 0;
  virtual bool Ready() const = 0;
};

// How a start-up went.
class IInitializeHandler {
 public:
  virtual ~IInitializeHandler() = default;

  virtual const Subject<InitializationResult>& State() const = 0;
  virtual FailureReason GetFailureReason() const = 0;

  // In seconds, and 0 until the first result.
  virtual double InitializationDuration() const = 0;
};

// A module that shows a prompt while it starts.
class IUserResponseHandler {
 public:
  virtual ~IUserResponseHandler() = default;

  // The seconds that the user spent on the prompt.
  virtual double UserResponseDuration() const = 0;
};

}  // namespace morvane::sdk
