#include "tools/playtest/processes.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

namespace morvane::playtest {
namespace {

// Beyond its processor time, which a busy machine does not use up, a child is sent SIGXCPU, then killed.
constexpr rlim_t kGraceSeconds = 5;

// The child must never return into its parent's code.
[[noreturn]] void BeChild(const std::function<bool(int)>& work, int number, int processorSeconds) noexcept {
  const auto limit = static_cast<rlim_t>(processorSeconds);
  const rlimit processorTime{.rlim_cur = limit, .rlim_max = limit + kGraceSeconds};
  setrlimit(RLIMIT_CPU, &processorTime);
  const bool succeeded = work(number);
  std::fflush(nullptr);
  std::_Exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

pid_t Start(const std::function<bool(int)>& work, int number, int processorSeconds) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a process");
  if (child == 0) BeChild(work, number, processorSeconds);
  return child;
}

ProcessEnd EndOf(int status) {
  if (WIFSIGNALED(status)) return {.signal = WTERMSIG(status)};
  return {.succeeded = WEXITSTATUS(status) == EXIT_SUCCESS};
}

}  // namespace

void RunInProcesses(int count, int jobs, const std::function<bool(int)>& work,
                    const std::function<void(int, ProcessEnd)>& ended, int processorSeconds) {
  std::map<pid_t, int> running;
  std::map<int, ProcessEnd> finished;
  for (int started = 0, reported = 0; reported < count;) {
    for (; started < count && std::ssize(running) < jobs; ++started)
      running[Start(work, started, processorSeconds)] = started;

    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0 && errno != EINTR)
      throw std::system_error(errno, std::generic_category(), "Lost a process");
    if (const auto done = running.extract(child)) finished[done.mapped()] = EndOf(status);
    for (; finished.contains(reported); ++reported) ended(reported, finished[reported]);
  }
}

}  // namespace morvane::playtest
