#include "sdk/foundation/framework/managers/timeout_manager.h"

#include <map>

#include "engine/core/guard.h"

namespace morvane::sdk {
namespace {

// One named limit and those who listen to it.
struct TimeoutContext {
  void AddCallback(Callback<> callback) {
    if (std::ranges::find(callbacks, callback) == callbacks.end()) callbacks.push_back(std::move(callback));
  }

  void Raise() {
    timedOut = true;
    for (const Callback<>& callback : std::exchange(callbacks, {})) Guarded(callback.Owner(), callback);
  }

  bool timedOut = false;
  std::vector<Callback<>> callbacks;
};

// None is ever removed, so a timer may point to its context.
PerRun<std::map<std::string, TimeoutContext, std::less<>>> contexts;

TimeoutContext* Find(std::string_view name) {
  const auto found = contexts->find(name);
  return found == contexts->end() ? nullptr : &found->second;
}

Routine TimeoutRoutine(TimeoutContext* context, float timeoutIn) {
  co_await RealSeconds(timeoutIn);
  context->Raise();
}

}  // namespace

void TimeoutManager::CreateContext(std::string_view context, float timeoutIn) {
  TimeoutContext& created = (*contexts)[std::string(context)];
  created.timedOut = false;
  if (const Ref<TimeoutManager> manager = Instance())
    manager->StartRoutine(TimeoutRoutine(&created, timeoutIn));
}

void TimeoutManager::StartListeningForTimeout(std::string_view context, Callback<> callback) {
  if (HasTimedOut(context)) return callback();
  if (!Find(context)) CreateContext(context);
  Find(context)->AddCallback(std::move(callback));
}

void TimeoutManager::StopListeningForTimeout(std::string_view context, const Callback<>& callback) {
  if (TimeoutContext* found = Find(context)) std::erase(found->callbacks, callback);
}

bool TimeoutManager::HasTimedOut(std::string_view context) {
  const TimeoutContext* found = Find(context);
  return found && found->timedOut;
}

void TimeoutManager::ResetTimeout(std::string_view context) {
  if (TimeoutContext* found = Find(context)) found->timedOut = false;
}

}  // namespace morvane::sdk
