#include "engine/core/per_run.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace morvane {
namespace {

struct Process {
  std::recursive_mutex mutex;
  std::vector<std::function<void()>> cleanUps;
  bool running = false;
};

Process& ThisProcess() {
  static Process process;
  return process;
}

std::function<void()> TakeNewestCleanUp() {
  Process& process = ThisProcess();
  const std::scoped_lock lock(process.mutex);
  if (process.cleanUps.empty()) return nullptr;
  std::function<void()> newest = std::move(process.cleanUps.back());
  process.cleanUps.pop_back();
  return newest;
}

// The lock is not held meanwhile, since a destructor may wait for a thread. It may also use a value that is
// gone already, which is then made anew and destroyed in its turn.
void DestroyValues() {
  while (const auto cleanUp = TakeNewestCleanUp()) cleanUp();
}

}  // namespace

Run::Run() {
  if (std::exchange(ThisProcess().running, true)) throw std::logic_error("A run is already in progress");
  DestroyValues();
}

Run::~Run() {
  DestroyValues();
  ThisProcess().running = false;
}

std::recursive_mutex& Run::Mutex() {
  return ThisProcess().mutex;
}

void Run::AtEnd(std::function<void()> cleanUp) {
  ThisProcess().cleanUps.push_back(std::move(cleanUp));
}

}  // namespace morvane
