/*
 * Steps coroutines from frame to frame. Starting a routine wraps it in a shared state, lists that
 * and runs it to its first wait. A wait stores the innermost coroutine and its terms in the state;
 * the two resume passes step the routines whose terms are met, then drop the stopped ones. An
 * awaited routine shares its caller's state and hands control straight back when it finishes.
 * Stopping a routine in the middle of its step only marks it, and its frames go once the step has
 * returned.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace morvane {
namespace {

// Lets thirty frames of a sixtieth make half a second, whatever rounding has done to them.
constexpr double kTimeTolerance = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<detail::RoutineState>> routines;
  Object runHost;
  bool atEndOfFrame = false;
};

PerRun<Scheduler> scheduler;

}  // namespace

// A started routine together with the routines that it is awaiting, one inside the other.
struct detail::RoutineState {
  RoutineState(const Object& host, Routine routine)
      : host(&host), root(std::move(routine)), next(root.frame) {
    // Nested routines copy this pointer, so the state has to stay at one address for its whole
    // life.
    root.frame.promise().state = this;
  }

  bool Running() const { return !stopped && host; }

  void Suspend(std::coroutine_handle<> waiter, Wait& what) {
    next = waiter;
    wait = std::move(what);
    // A wait of 0.5 begun at 2.0 is due from 2.49999 on.
    deadline =
        (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now()) + wait.seconds - kTimeTolerance;
    // Begun earlier in the frame, such a wait ends with that same frame. Begun during the
    // end-of-frame pass it is put off to the next frame, or a routine started in the pass could be
    // resumed again by it.
    const bool thisFrame = wait.kind == Wait::Kind::EndOfFrame && !scheduler->atEndOfFrame;
    earliestFrame = Time::FrameCount() + (thisFrame ? 0 : 1);
  }

  bool Due() const {
    if (Time::FrameCount() < earliestFrame) return false;
    switch (wait.kind) {
      case Wait::Kind::GameTime: return Time::Now() >= deadline;
      case Wait::Kind::RealTime: return Time::Real() >= deadline;
      case Wait::Kind::Condition: return wait.condition();
      case Wait::Kind::EndOfFrame: return true;
    }
    return true;
  }

  void Step() {
    next.resume();
    if (!root.frame.done()) return;
    // Set before the next line, which rethrows what escaped the root routine and so may leave this
    // method.
    stopped = true;
    root.await_resume();
  }

  // The frames of a routine that is stopped while its own code runs are destroyed once that has returned.
  template <class Action>
  void Execute(Action action) {
    executing = true;
    const bool sound = Guarded(host, action);
    executing = false;
    // A host that was destroyed during the step ends its routine here, without waiting for another
    // pass.
    if (!sound || !Running()) Stop();
  }

  void ResumeIfDue() {
    if (!Running()) return Stop();
    if ((wait.kind == Wait::Kind::EndOfFrame) != scheduler->atEndOfFrame) return;
    Execute([this] {
      // Asking a condition runs outside code, which may stop this routine or destroy its host, so
      // that is checked again after it. A condition that throws does so inside the guard.
      if (Due() && Running()) Step();
    });
  }

  void Stop() {
    stopped = true;
    if (!executing) root = Routine(nullptr);
  }

  Ref<const Object> host;
  Routine root;
  std::coroutine_handle<> next;
  Wait wait = NextFrame();
  double deadline = 0;
  uint64_t earliestFrame = 0;
  bool executing = false;
  bool stopped = false;
};

namespace {

// By index, and holding on to each, since a step may start and stop routines.
template <class Action>
void ForEachRoutine(Action action) {
  const auto& routines = scheduler->routines;
  // The size is read anew each turn, so routines started by a step are visited in the same pass.
  for (size_t i = 0; i < routines.size(); ++i) action(*std::shared_ptr(routines[i]));
}

void ResumeThoseDue() {
  ForEachRoutine([](detail::RoutineState& routine) { routine.ResumeIfDue(); });
  std::erase_if(scheduler->routines, [](const auto& routine) { return routine->stopped; });
}

Routine WaitAndCall(Wait wait, Callback<> callback) {
  co_await wait;
  Guarded(callback.Owner(), callback);
}

}  // namespace

// Handing over the caller's handle resumes it without deepening the stack. The no-op handle
// returns control to the step instead, when there is no caller or the routine was stopped
// meanwhile.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  return promise.caller && promise.state->Running() ? promise.caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The member is replaced before the old frame is destroyed, so a destructor in that frame that
  // stops the same routine finds nothing left to destroy. Assigned to itself, a routine keeps its
  // frame.
  const Routine old(std::exchange(frame, std::exchange(other.frame, nullptr)));
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const noexcept {
  detail::RoutineState* state = caller.promise().state;
  if (!state->Running()) return std::noop_coroutine();
  frame.promise().state = state;
  frame.promise().caller = caller;
  return frame;
}

void Routine::await_resume() const {
  if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Handle waiter) {
  waiter.promise().state->Suspend(waiter, *this);
}

bool RoutineHandle::Running() const {
  const auto routine = state.lock();
  return routine && routine->Running();
}

void RoutineHandle::Stop() const {
  if (const auto routine = state.lock()) routine->Stop();
}

RoutineHandle Routines::Start(const Object& host, Routine routine) {
  const auto state = std::make_shared<detail::RoutineState>(host, std::move(routine));
  // Listed before the first step, so that a `StopAll` made during that step reaches it.
  scheduler->routines.push_back(state);
  state->Execute([&] { state->Step(); });
  return RoutineHandle(state);
}

RoutineHandle Routines::Start(Routine routine) {
  return Start(scheduler->runHost, std::move(routine));
}

void Routines::StopAll(const Object& host) {
  ForEachRoutine([&](detail::RoutineState& routine) {
    if (routine.host == &host) routine.Stop();
  });
}

void Routines::Resume() {
  ResumeThoseDue();
}

void Routines::ResumeAtEndOfFrame() {
  scheduler->atEndOfFrame = true;
  ResumeThoseDue();
  scheduler->atEndOfFrame = false;
}

void Routines::StopEverything() {
  ForEachRoutine([](detail::RoutineState& routine) { routine.Stop(); });
}

RoutineHandle CallAfter(Wait wait, Callback<> callback) {
  return Routines::Start(WaitAndCall(std::move(wait), std::move(callback)));
}

}  // namespace morvane
