#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/routine.h"

namespace morvane::platform {

// How a stand-in meets one call. By default it succeeds, and answers in the next frame on the main thread.
struct Conduct {
  bool fails = false;
  double delay = 0;  // In real seconds.
  bool fromAnotherThread = false;
  bool neverAnswers = false;
};

// Lets a test tell a stand-in how to behave, operation by operation. Each stand-in has one as its public
// member `script`, and says what its operations are called.
//
//   ads.script.Next("load", {.fails = true});                            // In a test.
//   script.Answer("load", [=](bool ok) { ok ? loaded() : failed(); });   // In the stand-in.
class StandInScript final : public Object {
 public:
  // For one call. Several are used up in the order given, before any of the rules below applies.
  void Next(std::string operation, Conduct conduct);

  // For every call of that operation.
  void Always(std::string operation, Conduct conduct);

  // For every operation that has no rule of its own.
  void Otherwise(Conduct conduct);

  // How often the stand-in was asked for the operation.
  int Calls(std::string_view operation) const;

  // For an operation that answers at once. Any thread may ask.
  bool Fails(std::string_view operation) { return Take(operation).fails; }

  // For one that calls back; ask on the main thread. The answer is told whether it is a success. It never
  // comes within this call, nor after the stand-in is gone. It may come on another thread, so it touches
  // only what it has captured and what is locked.
  void Answer(std::string_view operation, Callback<bool> answer);

  // The same in two steps, for a stand-in that has its own state to change on the main thread in between.
  Conduct Take(std::string_view operation);
  void Deliver(Conduct conduct, Callback<> answer);

 private:
  struct Operation {
    std::deque<Conduct> next;
    std::optional<Conduct> always;
    int calls = 0;
  };

  Routine DeliverLater(Conduct conduct, Callback<> answer);
  void RunOnAnotherThread(Callback<> answer);
  void JoinThread();

  mutable std::mutex mutex;
  std::map<std::string, Operation, std::less<>> operations;
  Conduct otherwise;
  std::jthread thread;
};

}  // namespace morvane::platform
