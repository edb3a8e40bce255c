#include "platform/stand_in/stand_in_script.h"

#include "engine/core/frame.h"
#include "engine/core/guard.h"

namespace morvane::platform {

void StandInScript::Next(std::string operation, Conduct conduct) {
  const std::scoped_lock lock(mutex);
  operations[std::move(operation)].next.push_back(conduct);
}

void StandInScript::Always(std::string operation, Conduct conduct) {
  const std::scoped_lock lock(mutex);
  operations[std::move(operation)].always = conduct;
}

void StandInScript::Otherwise(Conduct conduct) {
  const std::scoped_lock lock(mutex);
  otherwise = conduct;
}

int StandInScript::Calls(std::string_view operation) const {
  const std::scoped_lock lock(mutex);
  const auto found = operations.find(operation);
  return found == operations.end() ? 0 : found->second.calls;
}

Conduct StandInScript::Take(std::string_view operation) {
  const std::scoped_lock lock(mutex);
  // Creates the entry when the operation has no rules yet, so that its calls are counted too.
  Operation& rules = operations[std::string(operation)];
  ++rules.calls;
  if (rules.next.empty()) return rules.always.value_or(otherwise);
  const Conduct first = rules.next.front();
  rules.next.pop_front();
  return first;
}

void StandInScript::Answer(std::string_view operation, Callback<bool> answer) {
  const Conduct conduct = Take(operation);
  Deliver(conduct, [answer = std::move(answer), succeeded = !conduct.fails] { answer(succeeded); });
}

void StandInScript::Deliver(Conduct conduct, Callback<> answer) {
  // An answer that never comes is dropped here, but `Take` has already counted its call.
  if (!conduct.neverAnswers) Routines::Start(*this, DeliverLater(conduct, std::move(answer)));
}

Routine StandInScript::DeliverLater(Conduct conduct, Callback<> answer) {
  co_await RealSeconds(conduct.delay);
  if (conduct.fromAnotherThread) {
    RunOnAnotherThread(std::move(answer));
  } else {
    answer();
  }
}

// The thread really races the rest of this frame, so the thread sanitizer sees what it must not touch. It is
// joined before the next frame or answer, so answers keep their order and a run still repeats exactly.
void StandInScript::RunOnAnotherThread(Callback<> answer) {
  // This also removes the earlier subscriptions, so `JoinThread` is never registered twice.
  JoinThread();
  Frame::Input.Add(this, &StandInScript::JoinThread);
  Frame::Quitting.Add(this, &StandInScript::JoinThread);
  thread = std::jthread([answer = std::move(answer)] { Guarded(nullptr, answer); });
}

void StandInScript::JoinThread() {
  // Blocks until the answer has returned, so an answer must not wait for the main thread.
  if (thread.joinable()) thread.join();
  Frame::Input.RemoveAll(this);
  Frame::Quitting.RemoveAll(this);
}

}  // namespace morvane::platform
