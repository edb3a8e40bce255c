#pragma once

#include "game/level_play/drawing/eraser_object.h"
#include "tools/player/solver.h"

namespace morvane::playtest {

// Plays a level that has something to rub away: it does that first, and then follows the tips.
class RubSolver final : public ISolver {
 public:
  explicit RubSolver(LevelRun& run) : run(run) {}

  void Solve() override;

 private:
  void TakeDetours(const game::EraserObject& cover);
  void Rub(const game::EraserObject& cover, Move::Kind kind, int passes);

  LevelRun& run;
};

}  // namespace morvane::playtest
