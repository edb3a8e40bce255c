/*
 * Runs a start-up as a small state machine and tells those who wait how it ended. Initialize
 * checks the precondition and runs the start-up, whose reports arrive through SetState; Fail is
 * the same path with a reason. A start refused for lack of a network subscribes to reachability
 * changes and goes through Initialize again when the network is back.
 */
#include "sdk/foundation/framework/initialization.h"

#include "engine/core/guard.h"
#include "engine/core/names.h"
#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/logging/log_manager.h"

namespace morvane::sdk {

using enum InitializationResult;

Initialization::Initialization(std::string_view loggerName, Precondition mayStart, StartUp startUp)
    : log(LogManager::GetLogger(loggerName)), mayStart(std::move(mayStart)), startUp(std::move(startUp)) {}

void Initialization::Initialize() {
  if (initResult != NotInitialized) return log.Error("Initialization already started or done!");

  failureReason = FailureReason::Unknown;
  SetState(Initializing);
  // Equal times make the duration read 0 until a result comes in.
  startTime = endTime = Calendar::UtcNow();
  if (mayStart && !mayStart()) return;

  log.Info(lateInitialized ? "LateInitializing..." : "Initializing...");
  // A start-up may also return without a result and report later. If it throws after reporting,
  // the state is no longer Initializing and that report stands.
  const bool returned = Guarded(this, [this] { startUp({this, &Initialization::SetState}); });
  // Otherwise all who wait, and the game's loading screen behind them, would wait for ever.
  if (!returned && initResult == Initializing) SetState(FailedToInitialize);
}

void Initialization::WhenReady(ResultCallback callback) {
  if (IsTerminal(initResult)) return callback(initResult);
  waiters.AddForAny(std::move(callback));
}

void Initialization::WhenInitialized(Callback<> callback) {
  if (Ready()) return callback();
  waiters.AddFor(Initialized, std::move(callback));
}

void Initialization::SetState(InitializationResult result) {
  // Runs before the new state is visible, so anyone told of the result can already read the final
  // duration.
  if (IsTerminal(result)) FinalizeInitialization(result);
  initResult.SetValue(result);
  // Tests the stored state rather than the argument, so waiters get the state as it stands after
  // SetValue.
  if (IsTerminal(initResult)) waiters.Release(initResult);
}

void Initialization::Fail(FailureReason reason) {
  // Set first, because SetState logs the reason.
  failureReason = reason;
  SetState(FailedToInitialize);
}

bool Initialization::RequireNetwork(LogLevel offlineLevel) {
  if (InternetConnectionManager::IsReachable()) return true;
  log.Write(offlineLevel, "App is offline, will initialize again after being online.");
  Fail(FailureReason::NoInternet);
  InternetConnectionManager::NetworkReachabilityChanged.Add(this,
                                                            &Initialization::OnNetworkReachabilityChanged);
  return false;
}

void Initialization::FinalizeInitialization(InitializationResult result) {
  endTime = Calendar::UtcNow();
  const std::string_view late = lateInitialized ? "Late " : "";
  if (result == Initialized) {
    log.InfoFormat("{0}Initialization completed in {1} seconds.", late, InitializationDuration());
  } else {
    log.ErrorFormat("{0}Initialization failed with reason: {1}. It took {2} seconds.", late,
                    EnumName(failureReason), InitializationDuration());
  }
}

void Initialization::OnNetworkReachabilityChanged(NetworkReachability reachability) {
  if (reachability == NetworkReachability::NotReachable) return;
  // Removed before the retry: if the network is gone again by then, RequireNetwork adds the
  // handler anew, and it must not be there twice.
  InternetConnectionManager::NetworkReachabilityChanged.Remove(this,
                                                               &Initialization::OnNetworkReachabilityChanged);
  failureReason = FailureReason::Unknown;
  // Initialize refuses any other state. An offline start thus goes from FailedToInitialize to
  // NotInitialized, then Initializing, then its new result; the step back is not terminal and
  // releases nobody.
  SetState(NotInitialized);
  lateInitialized = true;
  Initialize();
}

}  // namespace morvane::sdk
