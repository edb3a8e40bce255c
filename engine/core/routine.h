#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace morvane {

namespace detail {
struct RoutineState;
}

// Behaviour that takes time, written as a coroutine:
//
//   Routine Blink() {
//     lamp->SetActive(true);
//     co_await Seconds(0.5f);
//     lamp->SetActive(false);
//   }
//
// Nothing runs until it is started, or awaited by another routine, of which it then is a part. What it
// throws ends it and is logged. Take parameters by value and never capture in a coroutine lambda: neither
// a reference nor a capture outlives the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
  void await_resume() const;

 private:
  friend struct detail::RoutineState;
  explicit Routine(Handle frame) : frame(frame) {}

  Handle frame;
};

// What a routine waits for. It goes on in the next frame at the earliest, except from the end of the frame.
class [[nodiscard]] Wait {
 public:
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = nullptr)
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiter);
  void await_resume() const noexcept {}

 private:
  friend struct detail::RoutineState;

  Kind kind;
  double seconds;
  std::function<bool()> condition;
};

inline Wait Seconds(double seconds) {
  return Wait(Wait::Kind::GameTime, seconds);
}

// Goes on while the game's time is stopped.
inline Wait RealSeconds(double seconds) {
  return Wait(Wait::Kind::RealTime, seconds);
}

inline Wait NextFrame() {
  return Seconds(0);
}

// Until this frame has been drawn.
inline Wait EndOfFrame() {
  return Wait(Wait::Kind::EndOfFrame);
}

// The condition is asked once a frame.
inline Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

// A routine that was started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

  bool Running() const;

  // Safe from anywhere. A routine that is in the middle of a step finishes that step.
  void Stop() const;

  Wait operator co_await() const {
    return Until([*this] { return !Running(); });
  }

 private:
  std::weak_ptr<detail::RoutineState> state;
};

// Runs the routines, on the main thread. Components start theirs with `Component::StartRoutine`.
class Routines {
 public:
  // Runs the first step at once. The routine ends with its host, or without one at quit.
  static RoutineHandle Start(const Object& host, Routine routine);
  static RoutineHandle Start(Routine routine);

  static void StopAll(const Object& host);

 private:
  friend class Application;

  static void Resume();
  static void ResumeAtEndOfFrame();
  static void StopEverything();
};

// Calls back after the wait, unless the handle is stopped or the callback's owner is gone by then:
// `CallAfter(Seconds(1.5), {this, &Hud::ShowHand})`. An owner that is merely switched off is still called.
RoutineHandle CallAfter(Wait wait, Callback<> callback);

}  // namespace morvane
