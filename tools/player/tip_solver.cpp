#include "tools/player/tip_solver.h"

#include <algorithm>

#include "engine/animation/timeline/playable_director.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/interactables/interactive_target.h"
#include "tools/player/item_moves.h"

namespace morvane::playtest {
namespace {

using game::InteractiveObject;

constexpr int kMostTries = 40;

// Each retry waits this much longer than the last, so that the tries fall all over any cycle.
constexpr double kRetryStride = 0.13;

// The longest that a gag may keep the player out, or a victim may take to walk into a trap.
constexpr double kLongestWait = 30;

// Scripts that never hand their item back, or never let their target idle, get this long to play out.
constexpr double kLongestGag = 6;
constexpr double kBreath = 0.3;

bool IsTellingSomething(const Ref<PlayableDirector>& timeline) {
  return timeline->GetState() == PlayableDirector::State::Playing && !timeline->loop;
}

}  // namespace

TipSolver::TipSolver(LevelRun& run) : run(run) {
  for (const game::LevelTipInfo& tip : run.level->levelTipInfos) {
    if (!tip.Item() || !tip.target) throw PlayFailure("Tip {} lacks an object", steps.size() + 1);
    steps.push_back({tip, TextOf(tip)});
  }
  if (steps.empty()) throw PlayFailure("The level has no levelTipInfos to follow");
}

void TipSolver::Solve() {
  while (Step* step = NextStep()) {
    if (run.takesDetours && std::ranges::count(detouredBefore, step) == 0) {
      TakeDetours(*step);
    } else {
      Play(*step);
    }
  }
}

TipSolver::Step& TipSolver::HintedStep() {
  return steps[std::min<size_t>(run.level->currentTipIndex, steps.size() - 1)];
}

bool TipSolver::IsOpen(const Step& step) const {
  return run.level->isLevelInteractable && !ObstacleTo(step.tip);
}

TipSolver::Step* TipSolver::NextStep() {
  if (run.WaitUntil([this] { return IsOpen(HintedStep()); }, kLongestWait)) return &HintedStep();
  if (run.IsDecided()) return nullptr;
  if (Step* other = OtherOpenStep()) return other;
  FailStuck();
}

// A move that was badly timed has still moved the hint on, and so have items used out of their order. A tip
// that the hint has passed was played, perhaps by someone else, and a switch may have been switched back.
TipSolver::Step* TipSolver::OtherOpenStep() {
  Step* leastTried = nullptr;
  for (Step& step : steps) {
    const bool wasPassed = &step - steps.data() < run.level->currentTipIndex;
    const bool mayBeNeeded = step.tries > 0 || wasPassed || run.takesDetours;
    if (mayBeNeeded && IsOpen(step) && (!leastTried || step.tries < leastTried->tries)) leastTried = &step;
  }
  return leastTried;
}

void TipSolver::Play(Step& step) {
  if (step.tries == kMostTries) {
    const std::string reason = step.ignoredBecause.value_or("it never led to a final blow or to another tip");
    FailAt(step, fmt::format("was tried {} times, but {}", kMostTries, reason));
  }
  if (step.tries > 0) {
    run.WaitUntil([] { return false; }, step.tries * kRetryStride);
    if (!run.WaitUntil([&] { return IsOpen(step); }, kLongestWait)) return;
  }

  const bool isFirstTry = ++step.tries == 1;
  step.ignoredBecause = Perform(run, step.tip, isFirstTry ? Move::Kind::Solving : Move::Kind::Retry);
  if (run.takesDetours && isFirstTry) TryOtherItems(step, Move::Kind::Hurry);
  WaitForRest(step.tip.Item());
}

void TipSolver::TakeDetours(const Step& step) {
  detouredBefore.push_back(&step);
  if (TryMissingDrop(run, step.tip.Item())) WaitForRest(step.tip.Item());
  TryOtherItems(step, Move::Kind::Detour);
}

// In a hurry, items are tried even while the level keeps the player out, and after the final blow.
void TipSolver::TryOtherItems(const Step& step, Move::Kind kind) {
  const bool hurries = kind == Move::Kind::Hurry;
  for (const Ref<InteractiveObject>& other : run.level->Self().GetAllInChildren<InteractiveObject>()) {
    if (run.IsDecided() && !hurries) return;
    if (!other || step.tip.Item() == &other->Self()) continue;
    const Ref<SceneObject> item = &other->Self();
    if (TryItem(run, item, kind) && !hurries) WaitForRest(item);
  }
}

void TipSolver::WaitForRest(const Ref<SceneObject>& usedItem) {
  const auto isAtRest = [&] {
    const auto targets = run.level->Self().GetAllInChildren<game::InteractiveTarget>();
    return (!usedItem || usedItem->Get<InteractiveObject>()->CanBeTouched()) &&
           std::ranges::all_of(targets, [](const auto& target) { return target->isOnIdleState; });
  };
  run.WaitUntil(isAtRest, kLongestGag);
  run.WaitUntil(
      [this] {
        return std::ranges::none_of(run.level->Self().GetAllInChildren<PlayableDirector>(),
                                    IsTellingSomething);
      },
      kLongestGag);
  run.WaitUntil([this] { return run.level->isLevelInteractable; }, kLongestWait);
  run.WaitUntil([] { return false; }, kBreath);
}

void TipSolver::FailAt(const Step& step, const std::string& reason) const {
  throw PlayFailure("Tip {} ({}) {}. Moves: {}", &step - steps.data() + 1, step.text, reason, run.History());
}

void TipSolver::FailStuck() {
  const Step& step = HintedStep();
  if (!run.level->isLevelInteractable) {
    throw PlayFailure("Input was locked, and neither reopened nor followed by a final blow. Moves: {}",
                      run.History());
  }
  if (step.ignoredBecause) FailAt(step, "was played, but " + *step.ignoredBecause);
  const std::string obstacle = ObstacleTo(step.tip).value_or("");
  if (step.tries == 0)
    FailAt(step, fmt::format("could not be played within {} s: {}", kLongestWait, obstacle));
  FailAt(step, fmt::format("was played, but no final blow followed within {} s. It is still the hint, and {}",
                           kLongestWait, obstacle));
}

}  // namespace morvane::playtest
