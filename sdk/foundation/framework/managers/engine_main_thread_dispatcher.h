#pragma once

#include "engine/core/task.h"
#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::sdk {

// Hands work to the main thread. Any thread may queue it while the run lasts, and the next update starts it
// in the order in which it came, together with whatever that work queues in turn. What it throws is logged.
class EngineMainThreadDispatcher final : public SingletonBehaviour<EngineMainThreadDispatcher> {
 public:
  static void Enqueue(Callback<> action);

  // The routine outlives the scene.
  static void Enqueue(Routine routine);

  // Gives true once the action has run, or fails with what it threw.
  static Task<bool> EnqueueAsync(Callback<> action);

 private:
  static Routine ActionWrapper(Callback<> action);

  void Update() override;
};

}  // namespace morvane::sdk
