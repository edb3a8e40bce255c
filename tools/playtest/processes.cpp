/*
 * Runs numbered work in forked children, and lets two processes alternate through a pair of pipes.
 * RunInProcesses forks through Start, whose child side goes into BeChild and hands back only an
 * exit status, which EndOf turns into a ProcessEnd. Turns keeps one pipe for each side, and a byte
 * waiting in it is that side's turn.
 */
#include "tools/playtest/processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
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
  // As BeChild is noexcept, an exception that escapes the work ends the child through
  // std::terminate, so the parent sees a signal and not a failure status.
  const bool succeeded = work(number);
  std::fflush(nullptr);
  // Skips the exit handlers and static destructors inherited from the parent; it need not flush
  // streams either, hence the fflush before it.
  std::_Exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

pid_t Start(const std::function<bool(int)>& work, int number, int processorSeconds) {
  // Output still buffered at the fork would exist in both processes and be printed twice.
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
    // An interrupted wait gives -1, which is no key here, so the loop waits again.
    if (const auto done = running.extract(child)) finished[done.mapped()] = EndOf(status);
    // With count 3 and jobs 2, if number 1 ends first it is held here while 2 starts; when 0 ends,
    // 0 and 1 are reported together.
    for (; finished.contains(reported); ++reported) ended(reported, finished[reported]);
  }
}

Turns::Turns() {
  for (Pipe& toSide : pipes) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
      throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    toSide = {.read = FileDescriptor(ends[0]), .write = FileDescriptor(ends[1])};
  }
}

// The byte stays in the pipe until it is read, so a turn passed before the other side awaits it is
// not lost.
void Turns::Pass(int side) {
  constexpr char kTurn = 1;
  while (write(pipes.at(side).write.Number(), &kTurn, 1) != 1) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Cannot pass the turn");
  }
}

void Turns::Await(int side, std::chrono::milliseconds longest) {
  pollfd waiting{.fd = pipes.at(side).read.Number(), .events = POLLIN};
  int ready = 0;
  while ((ready = poll(&waiting, 1, static_cast<int>(longest.count()))) < 0 && errno == EINTR) {
  }
  if (ready < 0) throw std::system_error(errno, std::generic_category(), "Cannot wait for the turn");
  if (ready == 0) throw std::runtime_error("The other process did not pass the turn");
  char turn = 0;
  ssize_t got = 0;
  while ((got = read(waiting.fd, &turn, 1)) < 0 && errno == EINTR) {
  }
  if (got != 1) throw std::system_error(errno, std::generic_category(), "Cannot take the turn");
}

}  // namespace morvane::playtest
