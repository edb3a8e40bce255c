#pragma once

#include <functional>
#include <optional>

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

}  // namespace morvane::playtest
