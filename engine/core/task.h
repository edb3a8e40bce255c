#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/guard.h"
#include "engine/core/routine.h"

namespace morvane {

template <class T>
class Promise;

// The result of an operation that ends later, perhaps on another thread. Whoever waits for it goes on on
// the main thread. Copies share the one result.
template <class T = std::monostate>
class Task {
 public:
  // A task of no operation, which is never done.
  Task() = default;

  bool Done() const { return state && state->done.load(std::memory_order_acquire); }
  bool Failed() const { return Error() != nullptr; }
  std::exception_ptr Error() const { return Done() ? state->error : nullptr; }

  // Throws what the operation threw.
  T& Result() const {
    if (!Done()) throw std::logic_error("The task has no result yet");
    if (state->error) std::rethrow_exception(state->error);
    return *state->value;
  }

  // Calls back once the task is done, well or badly: at once if it is done already.
  void Then(Callback<const Task&> callback) const {
    Routines::Start(CallWhenDone(*this, std::move(callback)));
  }

  // Gives the result, without waiting if it is there.
  auto operator co_await() const {
    struct Awaiter : Wait {
      bool await_ready() const { return task.Done(); }
      T await_resume() const { return task.Result(); }
      Task task;
    };
    return Awaiter{Until([*this] { return Done(); }), *this};
  }

 private:
  friend class Promise<T>;

  struct State {
    std::atomic<bool> claimed = false;
    std::atomic<bool> done = false;
    std::optional<T> value;
    std::exception_ptr error;
  };

  static Routine CallWhenDone(Task task, Callback<const Task&> callback) {
    if (!task.Done()) co_await Until([&] { return task.Done() || !callback; });
    Guarded(callback.Owner(), [&] { callback(task); });
  }

  std::shared_ptr<State> state;
};

// The operation's end of a task. Any thread may settle it, and only the first to do so counts.
template <class T = std::monostate>
class Promise {
 public:
  Promise() { task.state = std::make_shared<typename Task<T>::State>(); }

  const Task<T>& GetTask() const { return task; }

  void Set(T value = {}) const {
    if (task.state->claimed.exchange(true)) return;
    task.state->value.emplace(std::move(value));
    task.state->done.store(true, std::memory_order_release);
  }

  void Fail(std::exception_ptr error) const {
    if (task.state->claimed.exchange(true)) return;
    task.state->error = std::move(error);
    task.state->done.store(true, std::memory_order_release);
  }

  // Settles the task with what `work` returns or throws.
  template <class Work>
  void SetFrom(Work&& work) const {
    try {
      if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
        work();
        Set();
      } else {
        Set(work());
      }
    } catch (...) {
      Fail(std::current_exception());
    }
  }

 private:
  Task<T> task;
};

}  // namespace morvane
