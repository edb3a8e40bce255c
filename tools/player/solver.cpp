/*
 * Picks the solver by the level's type first, then by whether it holds anything to erase, and
 * otherwise falls back on following the tips.
 */
#include "tools/player/solver.h"

#include "tools/player/rub_solver.h"
#include "tools/player/tip_solver.h"
#include "tools/player/trace_solver.h"

namespace morvane::playtest {

std::unique_ptr<ISolver> SolverFor(LevelRun& run) {
  if (run.level->currLevelType == game::LevelType::WriteName) return std::make_unique<TraceSolver>(run);
  if (run.level->Self().GetInChildren<game::EraserObject>()) return std::make_unique<RubSolver>(run);
  return std::make_unique<TipSolver>(run);
}

}  // namespace morvane::playtest
