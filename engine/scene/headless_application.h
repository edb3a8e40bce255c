#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/log_sinks.h"
#include "engine/scene/application.h"

namespace morvane {

// The program for tests and tools: no display, virtual time and workers, and seeded chance. The clock and
// the log carry on from one launch to the next.
class HeadlessApplication {
 public:
  explicit HeadlessApplication(AppSetup base = {});

  // Changes to `setup` take effect at the next launch. Launching quits a run that is in progress.
  void Launch();
  void Quit() { running.reset(); }
  bool Launched() const { return running.has_value(); }

  void SetFrameRate(double framesPerSecond) { frameLength = FromSeconds(1 / framesPerSecond); }
  void Step(int frames = 1);
  // One frame, `length` of virtual time after the last.
  void StepBy(TimeSpan length);
  void RunFor(double seconds);

  // Steps until the condition holds, and tells whether it did within that many virtual seconds.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

  // For what real threads and sockets do: steps frames in which no virtual time passes.
  bool WaitFor(const std::function<bool()>& condition);

  void SetFocus(bool hasFocus) { running.value().SetFocus(hasFocus); }
  void SetPaused(bool paused) { running.value().SetPaused(paused); }

  VirtualClock& Clock() { return *clock; }
  MemoryLog& Logged() { return *log; }

  AppSetup setup;

 private:
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<MemoryLog> log = std::make_shared<MemoryLog>();
  TimeSpan frameLength = FromSeconds(1.0 / 60);
  std::optional<Application> running;
};

}  // namespace morvane
