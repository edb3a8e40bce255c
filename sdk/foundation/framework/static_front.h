#pragma once

#include "sdk/foundation/framework/initialization.h"
#include "sdk/foundation/framework/singleton.h"

namespace morvane::sdk {

// What modules and bridges share: a sole instance that others start and wait for by the name of its class,
// as in `Nimbrel::WhenReady(...)`. `Initialization` describes each operation. A derived constructor only sets
// defaults, since all of these need the finished instance.
template <class T>
class StaticFront : public Object, public Singleton<T> {
 public:
  static void Initialize() { InitializeHandler().Initialize(); }
  static void WhenReady(ResultCallback callback) { InitializeHandler().WhenReady(std::move(callback)); }
  static void WhenInitialized(Callback<> callback) {
    InitializeHandler().WhenInitialized(std::move(callback));
  }

  static bool Ready() { return InitializeHandler().Ready(); }
  static const Subject<InitializationResult>& State() { return InitializeHandler().State(); }
  static FailureReason GetFailureReason() { return InitializeHandler().GetFailureReason(); }
  static double InitializationDuration() { return InitializeHandler().InitializationDuration(); }
  static bool LateInitialized() { return InitializeHandler().LateInitialized(); }
  static ILog& Logger() { return InitializeHandler().Logger(); }

  // For code that treats several modules alike, as an `IAsyncInitialize` or an `IInitializeHandler`.
  static Initialization& InitializeHandler() {
    StaticFront& self = Singleton<T>::Instance();
    return self.initialization;
  }

 protected:
  StaticFront(std::string_view loggerName, Initialization::Precondition mayStart)
      : initialization(loggerName, std::move(mayStart),
                       [this](ResultCallback setResult) { OnInitialize(std::move(setResult)); }) {}

  // The class's own start-up. It reports through `setResult`, at once or later, or through `Fail`.
  virtual void OnInitialize(ResultCallback setResult) = 0;

  static void SetFailureReason(FailureReason reason) { InitializeHandler().SetFailureReason(reason); }
  static void Fail(FailureReason reason) { InitializeHandler().Fail(reason); }

 private:
  Initialization initialization;
};

}  // namespace morvane::sdk
