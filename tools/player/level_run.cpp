/*
 * Plays one level from its first frame to its win and keeps the record of the moves made on the
 * way. Two listeners set its state: a look on `Frame::Layout` finds the final blow and sets
 * `decided`, and the completion of the level sets `won` as well. In between, the solver announces
 * its gestures and waits through this object, whose waits end as soon as the outcome is decided.
 */
#include "tools/player/level_run.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "game/level_play/state/event_manager.h"
#include "tools/player/reach.h"
#include "tools/player/solver.h"

namespace morvane::playtest {
namespace {

// How long a level is left alone at its start.
constexpr double kSecondsUntouched = 3;
constexpr double kLongestEnding = 30;
// The notebook may still be writing the level's help.
constexpr double kLongestWaitForInput = 30;
// For what may still lie over the level once input is open.
constexpr double kLongestWaitForReach = 5;

}  // namespace

LevelRun::LevelRun(Player& player, Ref<game::LevelController> level)
    : player(player), level(std::move(level)) {
  Frame::Layout.Add(this, &LevelRun::LookForBlow);
  game::EventManager::OnLevelCompleted.Add(this, &LevelRun::OnLevelCompleted);
}

void LevelRun::Win() {
  // The condition never holds, so this passes the whole time unless the level is decided
  // meanwhile.
  WaitUntil([] { return false; }, kSecondsUntouched);
  WaitUntil([this] { return level->isLevelInteractable; }, kLongestWaitForInput);
  if (!decided) SolverFor(*this)->Solve();
  if (played.empty()) throw PlayFailure("The level was won before the first touch");
  // Asked of the player directly: the run's own `WaitUntil` gives up at once when `decided` is
  // set, which it normally is by now.
  if (player.WaitUntil([this] { return won; }, kLongestEnding)) return;
  throw PlayFailure(
      "The final blow was struck, but {} s later its animation had not ended the level. Moves: {}",
      kLongestEnding, History());
}

// Only the text is compared, from the latest move back. A move followed by two retries stays one
// entry with 3 tries; a retry that matches nothing becomes an entry of its own.
void LevelRun::Announce(const Move& move) {
  const auto sameMove = [&move](const Played& earlier) { return earlier.move.text == move.text; };
  const auto earlier = std::find_if(played.rbegin(), played.rend(), sameMove);
  if (move.kind == Move::Kind::Retry && earlier != played.rend()) {
    ++earlier->tries;
  } else {
    played.push_back({move});
  }
  moving.Raise(move);
}

// False also when the condition came true but the level is decided, so a solver that gets true may
// go on playing.
bool LevelRun::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  return player.WaitUntil([&] { return decided || condition(); }, limitSeconds) && !decided;
}

void LevelRun::WaitUntilInReach(const std::vector<Vec2>& pixels, const std::vector<std::string>& names) {
  const auto inReach = [&] {
    return std::ranges::none_of(pixels,
                                [&](Vec2 pixel) { return ObstacleAt(pixel, &level->Self()).has_value(); });
  };
  if (WaitUntil(inReach, kLongestWaitForReach) || decided) return;
  // Looks again to name what is in the way. If it has gone since the wait ran out, nothing is
  // thrown.
  for (size_t place = 0; place < pixels.size(); ++place) {
    if (const auto obstacle = ObstacleAt(pixels[place], &level->Self()))
      throw PlayFailure("{} {}", names.at(place), *obstacle);
  }
}

std::string LevelRun::History() const {
  std::string text;
  int number = 0;
  for (const auto& [move, tries] : played) {
    const bool solves = move.kind == Move::Kind::Solving || move.kind == Move::Kind::Retry;
    text += text.empty() ? "" : "; ";
    // Only solving moves take a number; a miss or detour between the first and second stands in
    // brackets and leaves the second as "2.".
    text += solves ? fmt::format("{}. {}", ++number, move.text) : fmt::format("({})", move.text);
    if (tries > 1) text += fmt::format(" ({} tries)", tries);
  }
  return text.empty() ? "none" : text;
}

void LevelRun::LookForBlow() {
  if (decided || !level) return;
  for (const auto& target : level->Self().GetAllInChildren<game::InteractiveTarget>()) {
    // A looping idle that is played as the last move never ends, so it wins nothing: the level goes on.
    if (!target->isLastMove || target->isOnIdleState) continue;
    // Set before the event is raised, so that listeners find the run decided, and no later look
    // raises it again.
    decided = true;
    blowStruck.Raise(*target);
    return;
  }
}

void LevelRun::OnLevelCompleted() {
  // Sets `decided` too, so that a win without a blow seen beforehand also ends the solver's waits.
  decided = won = true;
  levelWon.Raise();
}

}  // namespace morvane::playtest
