#include "engine/core/workers.h"

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/core/frame.h"

namespace morvane {
namespace {

class ThreadWorkers final : public IWorkers {
 public:
  // The idle threads are joined, so that what they hold for themselves (a library's per-thread state) is
  // gone with the run; a thread still in a job, which may block, is left to end on its own.
  ~ThreadWorkers() override {
    std::unordered_set<std::thread::id> busy;
    {
      const std::scoped_lock lock(pool->mutex);
      pool->closed = true;
      pool->jobs.clear();
      pool->changed.notify_all();
      busy = pool->working;
    }
    for (std::thread& thread : threads) {
      if (busy.contains(thread.get_id()) || thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
      } else {
        thread.join();
      }
    }
  }

  void Submit(std::function<void()> job) override {
    const std::scoped_lock lock(pool->mutex);
    pool->jobs.push_back(std::move(job));
    if (pool->jobs.size() > pool->idleThreads && pool->threads < kMaxThreads) {
      threads.emplace_back(Work, pool);
      ++pool->threads;
    }
    pool->changed.notify_one();
  }

 private:
  // Enough that jobs which block, such as a host lookup, leave threads for the others.
  static constexpr size_t kMaxThreads = 6;

  // Shared with the threads, which may outlive the run.
  struct Pool {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    size_t threads = 0;
    size_t idleThreads = 0;
    std::unordered_set<std::thread::id> working;
    bool closed = false;
  };

  static std::function<void()> TakeJob(Pool& pool) {
    std::unique_lock lock(pool.mutex);
    pool.working.erase(std::this_thread::get_id());
    ++pool.idleThreads;
    pool.changed.wait(lock, [&] { return pool.closed || !pool.jobs.empty(); });
    --pool.idleThreads;
    if (pool.closed) return nullptr;
    std::function<void()> job = std::move(pool.jobs.front());
    pool.jobs.pop_front();
    pool.working.insert(std::this_thread::get_id());
    return job;
  }

  static void Work(const std::shared_ptr<Pool>& pool) {
    ReserveThreadHeap();
    while (const auto job = TakeJob(*pool)) job();
  }

  std::shared_ptr<Pool> pool = std::make_shared<Pool>();
  std::vector<std::thread> threads;  // Touched under the pool's lock, or once it is closed.
};

class VirtualWorkers final : public IWorkers, public Object {
 public:
  VirtualWorkers() { Frame::Input.Add(this, &VirtualWorkers::RunJobs); }

  void Submit(std::function<void()> job) override {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
  }

 private:
  std::vector<std::function<void()>> TakeJobs() {
    const std::scoped_lock lock(mutex);
    return std::exchange(jobs, {});
  }

  void RunJobs() {
    for (const auto& job : TakeJobs()) job();
  }

  std::mutex mutex;
  std::vector<std::function<void()>> jobs;
};

}  // namespace

void ReserveThreadHeap() {
#ifdef __GLIBC__
  // Each below the size from which a block is mapped apart, which the allocator may have as low as 128 KiB.
  // Together about what parsing that file takes.
  constexpr std::size_t kBlock = 120 * 1024;
  constexpr int kBlocks = 32;
  std::array<void*, kBlocks> blocks{};
  for (void*& block : blocks) {
    block = std::malloc(kBlock);
    if (block) *static_cast<volatile char*>(block) = 0;  // Kept, where an unused block could be left out.
  }
  for (void* block : blocks) std::free(block);
#endif
}

std::shared_ptr<IWorkers> MakeThreadWorkers() {
  return std::make_shared<ThreadWorkers>();
}

std::shared_ptr<IWorkers> MakeVirtualWorkers() {
  return std::make_shared<VirtualWorkers>();
}

}  // namespace morvane
