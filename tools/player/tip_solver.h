#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/player/solver.h"

namespace morvane::playtest {

// Plays a level of items by doing what its hint would show, each time the level has come to rest. A move that
// leaves its item there to be used again is retried at other moments, since it may be a matter of timing.
class TipSolver final : public ISolver {
 public:
  explicit TipSolver(LevelRun& run);

  void Solve() override;

 private:
  // What is known of one of the level's tips.
  struct Step {
    game::LevelTipInfo tip;
    std::string text;
    int tries = 0;
    std::optional<std::string> ignoredBecause;
  };

  Step& HintedStep();
  bool IsOpen(const Step& step) const;

  // Waits for a step that can be played. Null once the run is decided.
  Step* NextStep();
  Step* OtherOpenStep();
  void Play(Step& step);

  void TakeDetours(const Step& step);
  void TryOtherItems(const Step& step, Move::Kind kind);
  void WaitForRest(const Ref<SceneObject>& usedItem);

  [[noreturn]] void FailAt(const Step& step, const std::string& reason) const;
  [[noreturn]] void FailStuck();

  LevelRun& run;
  std::vector<Step> steps;
  std::vector<const Step*> detouredBefore;
};

}  // namespace morvane::playtest
