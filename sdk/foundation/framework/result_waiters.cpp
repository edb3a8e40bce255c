#include "sdk/foundation/framework/result_waiters.h"

#include "engine/core/guard.h"

namespace morvane::sdk {

void ResultWaiters::AddForAny(ResultCallback callback) {
  waiters.push_back({std::nullopt, std::move(callback)});
}

void ResultWaiters::AddFor(InitializationResult wanted, Callback<> callback) {
  waiters.push_back({wanted, [callback = std::move(callback)](InitializationResult) { callback(); }});
}

void ResultWaiters::Release(InitializationResult result) {
  const auto isDue = [result](const Waiter& waiter) { return waiter.wanted.value_or(result) == result; };

  // They are taken out first, since any of them may wait again or report another result.
  std::vector<Waiter> due;
  std::ranges::copy_if(waiters, std::back_inserter(due), isDue);
  std::erase_if(waiters, isDue);
  for (const Waiter& waiter : due) Guarded(waiter.callback.Owner(), [&] { waiter.callback(result); });
}

}  // namespace morvane::sdk
