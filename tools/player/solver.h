#pragma once

#include <memory>

#include "tools/player/level_run.h"

namespace morvane::playtest {

// Knows the gestures of one kind of level. It reads the level as a hint would, and changes it only through
// the player's hand.
class ISolver {
 public:
  virtual ~ISolver() = default;

  // Makes moves, announcing each to the run, until the run is decided. Throws `PlayFailure` when it is stuck.
  virtual void Solve() = 0;
};

// The solver for the run's level. A new kind of level adds its line here.
std::unique_ptr<ISolver> SolverFor(LevelRun& run);

}  // namespace morvane::playtest
