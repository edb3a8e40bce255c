#pragma once

#include "sdk/foundation/framework/result_waiters.h"
#include "sdk/foundation/framework/singleton.h"
#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::sdk {

// A start-up whose first report releases those who wait. Until then its state reads FailedToInitialize.
class FirstResult {
 public:
  bool Reported() const { return reported; }
  const Subject<InitializationResult>& State() const { return state; }

  // A later report only changes the state.
  void Report(InitializationResult result);

  void WhenReady(ResultCallback callback);

  // Never calls back when the first report is another.
  void When(InitializationResult wanted, Callback<> callback);

 private:
  Subject<InitializationResult> state{InitializationResult::FailedToInitialize};
  ResultWaiters waiters;
  bool reported = false;
};

// A singleton with a start-up, of whose reports only the first counts.
template <class T>
class AsyncSingleton : public Object, public Singleton<T> {
 public:
  // Nothing guards against a second call: that is for `OnInitialize` to decide.
  static void Initialize() {
    AsyncSingleton& self = Singleton<T>::Instance();
    self.OnInitialize(&SetState);
  }

  static bool IsReady() { return initResult->Reported(); }
  static void WhenReady(ResultCallback callback) { initResult->WhenReady(std::move(callback)); }

 protected:
  virtual void OnInitialize(ResultCallback setResult) = 0;

 private:
  static void SetState(InitializationResult result) {
    if (!IsReady()) initResult->Report(result);
  }

  static inline PerRun<FirstResult> initResult;
};

// A singleton component with a start-up. Later reports change `State`, but release nobody.
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T> {
 public:
  // Nothing guards against a second call: that is for `OnInitialize` to decide.
  static void Initialize() {
    AsyncSingletonBehaviour& self = *SingletonBehaviour<T>::Instance();
    self.OnInitialize([](InitializationResult result) { initResult->Report(result); });
  }

  static bool IsReady() { return initResult->Reported(); }
  static const Subject<InitializationResult>& State() { return initResult->State(); }
  static void WhenReady(ResultCallback callback) { initResult->WhenReady(std::move(callback)); }

  static void WhenInitialized(Callback<> callback) {
    initResult->When(InitializationResult::Initialized, std::move(callback));
  }

  static void WhenFailedToInitialize(Callback<> callback) {
    initResult->When(InitializationResult::FailedToInitialize, std::move(callback));
  }

 protected:
  virtual void OnInitialize(ResultCallback setResult) = 0;

 private:
  static inline PerRun<FirstResult> initResult;
};

}  // namespace morvane::sdk
