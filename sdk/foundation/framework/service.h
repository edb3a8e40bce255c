#pragma once

#include "sdk/foundation/framework/initialization.h"
#include "sdk/foundation/framework/singleton.h"

namespace morvane::sdk {

// All of a service that does not depend on its module. A service has no settings or network to check, but it
// can put a time limit on its start.
class ServiceBase : public Initialization {
 public:
  // Hands the service to its module.
  virtual void RegisterToModule() = 0;

  // With the name of the calling method, the log tells that the call is put off, and when it is made.
  void WhenInitialized(Callback<> callback, std::string methodName = {});

  bool AbortInitializationOnTimeout() const { return abortInitializationOnTimeout; }

 protected:
  explicit ServiceBase(std::string_view loggerName);

  // The service's own start-up. It reports through `setResult`, at once or later, or through `Fail`.
  virtual void OnInitialize(ResultCallback setResult) = 0;

  // Listens on a context of `TimeoutManager`. When that expires the reason becomes Timeout, and with `abort`
  // the service fails. Its work goes on either way, and may still report success.
  void StartTimeout(std::string_view context, bool abort = true);
  void StopTimeout(std::string_view context);
  void OnTimeout();

 private:
  bool abortInitializationOnTimeout = true;
};

// The base of one implementation of what a module needs. `docs/sdk.md` shows one.
template <class T, class TModule>
class Service : public ServiceBase, public Singleton<T> {
 public:
  // The load hook.
  static void OnLoad() {
    ServiceBase& self = Singleton<T>::Instance();
    self.RegisterToModule();
  }

  static TModule& Module() { return TModule::Instance(); }
  static auto& ModuleConfig() { return TModule::Config(); }

 protected:
  explicit Service(std::string_view loggerName) : ServiceBase(loggerName) {}
};

}  // namespace morvane::sdk
