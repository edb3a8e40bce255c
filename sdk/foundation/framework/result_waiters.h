#pragma once

#include <optional>
#include <vector>

#include "sdk/foundation/framework/initialization_result.h"

namespace morvane::sdk {

// Callbacks that wait for a start-up's result. Each runs once, and they run in the order in which they came.
class ResultWaiters {
 public:
  void AddForAny(ResultCallback callback);
  void AddFor(InitializationResult wanted, Callback<> callback);

  // Runs and drops those that wait for this result. What one throws is logged, and the rest still run.
  void Release(InitializationResult result);

 private:
  struct Waiter {
    std::optional<InitializationResult> wanted;
    ResultCallback callback;
  };

  std::vector<Waiter> waiters;
};

}  // namespace morvane::sdk
