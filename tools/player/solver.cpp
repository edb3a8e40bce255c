#include "tools/player/solver.h"

#include "engine/core/names.h"
#include "tools/player/tip_solver.h"

namespace morvane::playtest {

std::unique_ptr<ISolver> SolverFor(LevelRun& run) {
  const game::LevelType type = run.level->currLevelType;
  if (type == game::LevelType::Standart) return std::make_unique<TipSolver>(run);
  throw PlayFailure("No solver knows levels of the type {}", EnumName(type));
}

}  // namespace morvane::playtest
