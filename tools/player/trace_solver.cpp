/*
 * Wins a drawing level by stroking through the guide's pieces in their listed order. The
 * constructor turns the pieces into pixels once, so the path holds only while the view and the
 * guide stay where they were. Solve waits until the path is in reach, tries the losing strokes if
 * detours are wanted, and then makes the real one.
 */
#include "tools/player/trace_solver.h"

#include <cmath>

#include "game/level_play/drawing/draw_mechanic_controller.h"
#include "tools/player/reach.h"

namespace morvane::playtest {
namespace {

constexpr float kWaver = 0.22f;  // World units.
constexpr double kSecondsPerPiece = 0.06;
constexpr double kPause = 1;
constexpr double kLongestWait = 5;
constexpr Vec2 kStrayPlace{0, -3.8f};

}  // namespace

TraceSolver::TraceSolver(LevelRun& run) : run(run) {
  const auto guide = run.level->Self().GetInChildren<game::DrawMechanicController>();
  if (!guide) throw PlayFailure("The drawing level has no DrawMechanicController");
  for (const Ref<SceneObject>& piece : guide->levelColliders) {
    const auto turn = static_cast<float>(path.size());
    // The shift is always 0.22 long but turns by one radian a piece: piece 0 moves by (0, 0.22),
    // piece 1 by about (0.19, 0.12).
    path.push_back(OnScreen(Vec2(piece->Position()) + kWaver * Vec2(std::sin(turn), std::cos(turn))));
    pieceNames.push_back(fmt::format("The guide's piece {}", piece->Name()));
  }
}

void TraceSolver::Solve() {
  run.WaitUntilInReach(path, pieceNames);
  if (run.takesDetours) TakeDetours();
  Stroke({Move::Kind::Solving, "trace the guide"}, path);
  run.WaitUntil([] { return false; }, kLongestWait);
  if (!run.IsDecided()) throw PlayFailure("Tracing the guide led to no final blow. Moves: {}", run.History());
}

void TraceSolver::TakeDetours() {
  // Just over half of the path: 6 points of 10.
  std::vector<Vec2> stroke(path.begin(), path.begin() + std::ssize(path) / 2 + 1);
  Stroke({Move::Kind::Detour, "trace half"}, stroke);
  run.WaitUntil([] { return false; }, kPause);

  stroke.push_back(OnScreen(kStrayPlace));
  stroke.insert(stroke.end(), path.begin(), path.end());
  Stroke({Move::Kind::Miss, "stray and come back"}, stroke);
  run.WaitUntil([] { return false; }, kLongestWait);
  // These strokes are meant to lose, so a decided run here is a failure even if the level was won.
  if (run.IsDecided()) throw PlayFailure("A stroke that was cut short, or strayed, won the level");
}

void TraceSolver::Stroke(const Move& move, const std::vector<Vec2>& pixels) {
  run.Announce(move);
  run.player.hand.Stroke(pixels, kSecondsPerPiece);
}

}  // namespace morvane::playtest
