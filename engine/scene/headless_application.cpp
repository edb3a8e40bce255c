/*
 * Runs the application on a virtual clock that moves only when a frame is stepped by some length.
 */
#include "engine/scene/headless_application.h"

#include <cmath>
#include <thread>
#include <utility>

namespace morvane {

HeadlessApplication::HeadlessApplication(AppSetup base) : setup(std::move(base)) {
  setup.realThreads = false;
}

void HeadlessApplication::Launch() {
  // Completing a copy keeps the log from being added to `setup` again at each launch.
  AppSetup complete = setup;
  complete.clock = clock;
  complete.logSinks.push_back(log);
  // emplace destroys the old run before it builds the new one, so the old folder lock is gone by
  // then. If the launch throws, no run is left.
  running.emplace(complete);
}

void HeadlessApplication::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepBy(frameLength);
}

void HeadlessApplication::StepBy(TimeSpan length) {
  clock->Advance(length);
  running.value().Step();
}

void HeadlessApplication::RunFor(double seconds) {
  // Rounds to whole frames: at 60 a second, 0.5 seconds are 30 frames and 0.005 seconds are none.
  Step(static_cast<int>(std::lround(seconds / ToSeconds(frameLength))));
}

bool HeadlessApplication::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  const double deadline = clock->SteadySeconds() + limitSeconds;
  while (!condition()) {
    if (clock->SteadySeconds() >= deadline) return false;
    Step();
  }
  return true;
}

bool HeadlessApplication::WaitFor(const std::function<bool()>& condition) {
  constexpr double kPatienceSeconds = 60;
  const SystemClock wall;
  // The limit is in real time, since the virtual clock stands still in this loop.
  const double deadline = wall.SteadySeconds() + kPatienceSeconds;
  while (!condition()) {
    if (wall.SteadySeconds() >= deadline) return false;
    std::this_thread::yield();
    running.value().Step();
  }
  return true;
}

}  // namespace morvane
