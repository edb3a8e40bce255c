#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "engine/core/files.h"

namespace morvane::playtest {

// How a piece of work in a process of its own ended.
struct ProcessEnd {
  bool succeeded = false;
  std::optional<int> signal;  // That killed it.
};

// Does `work(0)` to `work(count - 1)`, each in a forked process and at most `jobs` at once. `ended` is called
// in this process, in order of the numbers. Work that spins for ever is killed once it has used up
// `processorSeconds`, all its threads together. No application may be running.
void RunInProcesses(int count, int jobs, const std::function<bool(int)>& work,
                    const std::function<void(int, ProcessEnd)>& ended, int processorSeconds = 120);

// Two processes that take turns, so that only one of them works at a time: each goes on once the other has
// passed it the turn. Made before they are forked; each side then uses its own number, 0 or 1.
class Turns {
 public:
  Turns();

  // Gives the turn to `side`.
  void Pass(int side);
  // Until `side` has the turn. Throws if the other has not passed it within `longest`: it may have failed.
  void Await(int side, std::chrono::milliseconds longest = std::chrono::minutes(2));

 private:
  struct Pipe {
    FileDescriptor read;
    FileDescriptor write;
  };
  std::array<Pipe, 2> pipes;  // To each side.
};

}  // namespace morvane::playtest
