#pragma once

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace morvane {

// A list of handlers, called in the order in which they were added. One that was added twice is called
// twice, and one whose owner is gone is dropped. Any thread may add and remove.
//
// A raise calls the handlers that were there when it began. What one throws is logged, and the rest still
// run.
template <class... Args>
class Event {
 public:
  using Handler = Callback<Args...>;

  void Add(Handler handler) {
    const std::scoped_lock lock(mutex);
    std::erase_if(handlers, [](const Handler& each) { return !each; });
    if (handler) handlers.push_back(std::move(handler));
  }

  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Handler(owner, std::move(function)));
  }

  // Removes the last equal handler, if there is one.
  void Remove(const Handler& handler) {
    const std::scoped_lock lock(mutex);
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
  }

  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Handler(owner, method));
  }

  void RemoveAll(const Object* owner) {
    const std::scoped_lock lock(mutex);
    std::erase_if(handlers, [owner](const Handler& each) { return each.Owner() == owner; });
  }

  void Clear() {
    const std::scoped_lock lock(mutex);
    handlers.clear();
  }

  bool HasHandlers() const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(handlers, [](const Handler& each) { return static_cast<bool>(each); });
  }

  void Raise(Args... args) const { CallEach(Copy(), args...); }

  // The present handlers as one callback, which later changes to the event do not reach.
  Handler Handlers() const {
    return [copy = Copy()](Args... args) { CallEach(copy, args...); };
  }

 private:
  std::vector<Handler> Copy() const {
    const std::scoped_lock lock(mutex);
    return handlers;
  }

  static void CallEach(const std::vector<Handler>& list, Args&... args) {
    for (const Handler& handler : list) Guarded(handler.Owner(), [&] { handler(args...); });
  }

  mutable std::mutex mutex;
  std::vector<Handler> handlers;
};

// An event for a static member: it starts every run without handlers.
template <class... Args>
class StaticEvent {
 public:
  using Handler = Callback<Args...>;

  void Add(Handler handler) const { event->Add(std::move(handler)); }
  void Remove(const Handler& handler) const { event->Remove(handler); }

  template <class Owner, class Function>
  void Add(Owner* owner, Function function) const {
    event->Add(owner, std::move(function));
  }

  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) const {
    event->Remove(owner, method);
  }

  void RemoveAll(const Object* owner) const { event->RemoveAll(owner); }
  void Clear() const { event->Clear(); }
  bool HasHandlers() const { return event->HasHandlers(); }
  void Raise(Args... args) const { event->Raise(args...); }
  Handler Handlers() const { return event->Handlers(); }

 private:
  PerRun<Event<Args...>> event;
};

}  // namespace morvane
