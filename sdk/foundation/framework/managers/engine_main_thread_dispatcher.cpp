#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"

#include <deque>
#include <mutex>

namespace morvane::sdk {
namespace {

// The lock is never held while work runs, so a slow action keeps no other thread waiting.
class ExecutionQueue {
 public:
  void Push(Routine routine) {
    const std::scoped_lock lock(mutex);
    routines.push_back(std::move(routine));
  }

  std::optional<Routine> Pop() {
    const std::scoped_lock lock(mutex);
    if (routines.empty()) return std::nullopt;
    Routine first = std::move(routines.front());
    routines.pop_front();
    return first;
  }

 private:
  std::mutex mutex;
  std::deque<Routine> routines;
};

PerRun<ExecutionQueue> executionQueue;

}  // namespace

void EngineMainThreadDispatcher::Enqueue(Callback<> action) {
  Enqueue(ActionWrapper(std::move(action)));
}

void EngineMainThreadDispatcher::Enqueue(Routine routine) {
  executionQueue->Push(std::move(routine));
}

Task<bool> EngineMainThreadDispatcher::EnqueueAsync(Callback<> action) {
  const Promise<bool> promise;
  Enqueue([promise, action = std::move(action)] {
    promise.SetFrom([&] {
      action();
      return true;
    });
  });
  return promise.GetTask();
}

Routine EngineMainThreadDispatcher::ActionWrapper(Callback<> action) {
  Guarded(action.Owner(), action);
  co_return;
}

void EngineMainThreadDispatcher::Update() {
  while (std::optional<Routine> routine = executionQueue->Pop()) StartRoutine(std::move(*routine));
}

}  // namespace morvane::sdk
