/*
 * Rubs the level's erasable covers one after another, then hands the rest of the level to a
 * TipSolver. Each cover must report itself erased after one full zigzag, or the run fails with the
 * share that came off. Detours, if the run takes them, come before that full rub.
 */
#include "tools/player/rub_solver.h"

#include "game/level_play/interactables/interactive_object.h"
#include "tools/player/item_moves.h"
#include "tools/player/reach.h"
#include "tools/player/tip_solver.h"

namespace morvane::playtest {
namespace {

constexpr int kPasses = 6;  // To and fro, from the top of the card to its foot.
constexpr float kInset = 0.1f;
constexpr double kSecondsPerPass = 0.15;
constexpr double kPause = 1.2;

}  // namespace

void RubSolver::Solve() {
  for (const auto& cover : run.level->Self().GetAllInChildren<game::EraserObject>()) {
    if (run.takesDetours) TakeDetours(*cover);
    Rub(*cover, Move::Kind::Solving, kPasses);
    if (!cover->IsErased()) {
      throw PlayFailure("Rubbing all over {} erased only {:.0f}% of it", cover->Self().Name(),
                        100 * cover->eraseProgress->ErasedShare());
    }
    // The condition never holds, so this waits for time to pass, not for an event.
    run.WaitUntil([] { return false; }, kPause);
  }
  TipSolver(run).Solve();
}

void RubSolver::TakeDetours(const game::EraserObject& cover) {
  Rub(cover, Move::Kind::Detour, 1);
  run.WaitUntil([] { return false; }, kPause);
  for (const auto& item : run.level->Self().GetAllInChildren<game::InteractiveObject>()) {
    if (item && TryItem(run, &item->Self(), Move::Kind::Detour)) run.WaitUntil([] { return false; }, kPause);
  }
}

void RubSolver::Rub(const game::EraserObject& cover, Move::Kind kind, int passes) {
  const ScratchCard& card = *cover.eraseProgress;
  const Rect area = card.Area();
  std::vector<Vec2> zigzag;
  for (int turn = 0; turn <= passes; ++turn) {
    // Even turns lie on the left, odd ones on the right. With the inset, turn 0 is at (0.1, 0.9)
    // of the card, turn 1 at (0.9, 0.77) and turn 6 at (0.1, 0.1). Dividing by kPasses, not
    // `passes`, keeps a detour's single pass to the top strip.
    const Vec2 corner{turn % 2, 1 - static_cast<float>(turn) / kPasses};
    const Vec2 point = area.min + area.Size() * (kInset + corner * (1 - 2 * kInset));
    zigzag.push_back(OnScreen(Vec2(card.Self().ToWorld({point, 0}))));
  }
  run.WaitUntilInReach(zigzag, std::vector<std::string>(zigzag.size(), "The card " + cover.Self().Name()));
  run.Announce({kind, "rub " + cover.Self().Name()});
  run.player.hand.Stroke(zigzag, kSecondsPerPass);
}

}  // namespace morvane::playtest
