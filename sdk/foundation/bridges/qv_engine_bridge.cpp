/*
 * Starts the online services in a coroutine launched through the main thread dispatcher, then
 * reports the result. Adjust's id is fetched after a success and handed to the services as the
 * external user id, so the bridge can be ready before that id is set.
 */
#include "sdk/foundation/bridges/qv_engine_bridge.h"

#include "engine/core/backend.h"
#include "platform/adjust/adjust.h"
#include "platform/online_services/online_services.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"

namespace morvane::sdk {
namespace {

constexpr const char* kEnvironment = "production";

platform::IOnlineServices& Services() {
  return Backend<platform::IOnlineServices>::Get();
}

}  // namespace

void QVEngineBridge::OnInitialize(ResultCallback setResult) {
  const auto start = [this, setResult] { Routines::Start(*this, StartServices(setResult)); };
  EngineMainThreadDispatcher::EnqueueAsync({this, start});
}

// The callback is taken by value: the coroutine's frame then owns a copy that outlives the caller
// while the start is suspended.
Routine QVEngineBridge::StartServices(ResultCallback setResult) {
  try {
    co_await Services().InitializeAsync({kEnvironment});
    // Completion of the await is not taken as success; the state decides, and anything but
    // Initialized counts as a third-party failure.
    if (Services().State() != platform::ServicesInitializationState::Initialized) {
      Logger().Error("Online services init result: " + EnumName(Services().State()));
      co_return Fail(FailureReason::ThirdParty);
    }
    Logger().Info("Online services initialization completed.");
    setResult(InitializationResult::Initialized);
    Backend<platform::IAdjust>::Get().GetAdid(OnMainThread(this, &QVEngineBridge::OnAdjustId));
  } catch (...) {
    // An exception from the awaited start surfaces here and becomes a failure report, so those who
    // wait still get an answer.
    Logger().Error("An exception occurred during the online services' initialization.",
                   std::current_exception());
    Fail(FailureReason::ThirdParty);
  }
}

void QVEngineBridge::OnAdjustId(std::string id) {
  Services().SetExternalUserId(id);
  Logger().Debug("Online services external user id: " + id);
}

}  // namespace morvane::sdk
