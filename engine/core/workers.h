#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/backend.h"
#include "engine/core/task.h"

namespace morvane {

// Something that runs jobs away from the frame.
class IWorkers {
 public:
  virtual ~IWorkers() = default;
  virtual void Submit(std::function<void()> job) = 0;
};

// Real threads, started as they are needed.
std::shared_ptr<IWorkers> MakeThreadWorkers();

// For a thread that allocates much as soon as it starts. Its first allocation gives it a heap of its own,
// which the C library then grows a page at a time, each with a system call that holds up the page faults of
// every other thread: parsing the largest settings file grew one by 591 pages as the window's driver loaded
// beside it. This grows it once, and gives the memory straight back: only the address space stays.
void ReserveThreadHeap();

// No threads: jobs run in order as the next frame begins, so that a run repeats exactly.
std::shared_ptr<IWorkers> MakeVirtualWorkers();

class Workers {
 public:
  // Quitting waits for no job: those not begun are dropped, and the others are left behind. So a job owns
  // all that it touches, and uses nothing of the run but the log.
  template <class Work>
  static auto Run(Work work) {
    using Returned = std::invoke_result_t<Work&>;
    const Promise<std::conditional_t<std::is_void_v<Returned>, std::monostate, Returned>> promise;
    Backend<IWorkers>::Get().Submit([promise, work = std::move(work)]() mutable { promise.SetFrom(work); });
    return promise.GetTask();
  }
};

}  // namespace morvane
