#pragma once

#include "engine/core/date_time.h"
#include "engine/io/network.h"
#include "sdk/foundation/framework/result_waiters.h"
#include "sdk/foundation/logging/logger.h"

namespace morvane::sdk {

// The start-up of a module, a service or a bridge, for the main thread:
//
//   NotInitialized -> Initializing -> Initialized or FailedToInitialize
//
// A later report replaces an earlier one, and a start that failed for want of a network is made again, as a
// "late" one, when the network returns.
class Initialization : public Object, public virtual IInitializable, public IInitializeHandler {
 public:
  // Tells whether the start-up may run. One that says no has reported the failure.
  using Precondition = std::function<bool()>;
  using StartUp = std::function<void(ResultCallback setResult)>;

  Initialization(std::string_view loggerName, Precondition mayStart, StartUp startUp);

  // Only the first call counts. A start-up that throws has failed.
  void Initialize() final;

  void WhenReady(ResultCallback callback) final;

  // Waits through failures for a success.
  void WhenInitialized(Callback<> callback);

  bool Ready() const final { return initResult == InitializationResult::Initialized; }
  const Subject<InitializationResult>& State() const final { return initResult; }
  FailureReason GetFailureReason() const final { return failureReason; }
  double InitializationDuration() const final { return ToSeconds(endTime - startTime); }
  bool LateInitialized() const { return lateInitialized; }
  ILog& Logger() const { return log; }

  void SetFailureReason(FailureReason reason) { failureReason = reason; }
  void SetState(InitializationResult result);

  // Sets the reason and reports the failure.
  void Fail(FailureReason reason);

  // A precondition. When offline, it says so at that level, fails and waits for the network.
  bool RequireNetwork(LogLevel offlineLevel);

 private:
  void FinalizeInitialization(InitializationResult result);
  void OnNetworkReachabilityChanged(NetworkReachability reachability);

  ILog& log;
  Precondition mayStart;
  StartUp startUp;
  Subject<InitializationResult> initResult{InitializationResult::NotInitialized};
  ResultWaiters waiters;
  FailureReason failureReason = FailureReason::Unknown;
  bool lateInitialized = false;
  DateTime startTime;
  DateTime endTime;
};

}  // namespace morvane::sdk
