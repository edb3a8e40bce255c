#pragma once

#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::sdk {

// The host of routines that must outlive the scene. They end with the run.
class RoutineManager final : public SingletonBehaviour<RoutineManager> {};

// Starts and stops routines on the `RoutineManager`.
class RoutineExtensions {
 public:
  // Runs the first step at once. Once the host is gone, nothing is started.
  static RoutineHandle Start(Routine routine) {
    const Ref<RoutineManager> host = RoutineManager::Instance();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
  }

  static void Stop(const RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace morvane::sdk
