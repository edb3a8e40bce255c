#pragma once

#include <string>
#include <vector>

#include "tools/player/solver.h"

namespace morvane::playtest {

// Plays a drawing level in one stroke, which wavers about the guide as a real hand does.
class TraceSolver final : public ISolver {
 public:
  explicit TraceSolver(LevelRun& run);

  void Solve() override;

 private:
  void Stroke(const Move& move, const std::vector<Vec2>& pixels);
  void TakeDetours();

  LevelRun& run;
  std::vector<Vec2> path;               // In pixels.
  std::vector<std::string> pieceNames;  // For messages.
};

}  // namespace morvane::playtest
