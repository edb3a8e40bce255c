/*
 * Holds callbacks until the first report, then answers later ones at once from the stored state.
 */
#include "sdk/foundation/framework/async_singleton.h"

namespace morvane::sdk {

void FirstResult::Report(InitializationResult result) {
  // Marked before any waiter is called, so a callback that registers another gets its answer at
  // once instead of joining a list already emptied.
  const bool first = !std::exchange(reported, true);
  state.SetValue(result);
  if (first) std::exchange(waiters, {}).Release(result);
}

void FirstResult::WhenReady(ResultCallback callback) {
  if (reported) return callback(state);
  waiters.AddForAny(std::move(callback));
}

void FirstResult::When(InitializationResult wanted, Callback<> callback) {
  if (!reported) return waiters.AddFor(wanted, std::move(callback));
  if (state == wanted) callback();
}

}  // namespace morvane::sdk
