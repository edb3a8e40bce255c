#include "sdk/foundation/framework/service.h"

#include "sdk/foundation/framework/managers/timeout_manager.h"

namespace morvane::sdk {

ServiceBase::ServiceBase(std::string_view loggerName)
    : Initialization(loggerName, nullptr,
                     [this](ResultCallback setResult) { OnInitialize(std::move(setResult)); }) {}

void ServiceBase::WhenInitialized(Callback<> callback, std::string methodName) {
  if (Ready() || methodName.empty()) return Initialization::WhenInitialized(std::move(callback));

  Logger().Warn(methodName + " will be invoked after successful initialization");
  Initialization::WhenInitialized({this, [this, callback, methodName] {
                                     callback();
                                     Logger().Info(methodName + " invoked after successful initialization");
                                   }});
}

void ServiceBase::StartTimeout(std::string_view context, bool abort) {
  abortInitializationOnTimeout = abort;
  TimeoutManager::StartListeningForTimeout(context, {this, &ServiceBase::OnTimeout});
}

void ServiceBase::StopTimeout(std::string_view context) {
  TimeoutManager::StopListeningForTimeout(context, {this, &ServiceBase::OnTimeout});
}

void ServiceBase::OnTimeout() {
  StopTimeout(TimeoutManager::kInitializationContext);
  SetFailureReason(FailureReason::Timeout);
  if (abortInitializationOnTimeout) SetState(InitializationResult::FailedToInitialize);
}

}  // namespace morvane::sdk
