#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "game/level_play/interactables/interactive_target.h"
#include "game/level_play/runtime/level_controller.h"
#include "tools/player/player.h"

namespace morvane::playtest {

// A gesture that the player is about to make in a level.
struct Move {
  enum class Kind {
    Solving,
    Retry,   // Of the solving move before it, which came to nothing.
    Miss,    // The right item, dropped in the wrong place.
    Detour,  // Another item.
    Hurry,   // Another item, while a solving move is still playing out.
  };

  Kind kind = Kind::Solving;
  std::string text;  // "drag Hammer to Pipe"
};

// One attempt to win the level on show. It hands the moves to the solver for that kind of level, and watches
// what comes of them.
class LevelRun final : public Object {
 public:
  LevelRun(Player& player, Ref<game::LevelController> level);

  // Returns once the level has been won. Throws `PlayFailure`, also for a level that wins itself untouched.
  void Win();

  // A solver announces each gesture before it makes it.
  void Announce(const Move& move);

  // Waits as `Player::WaitUntil` does, but no longer than the outcome is open.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

  // Waits until a touch at each of those pixels would count, and throws `PlayFailure` on what still stands in
  // the way of one after a while. The names of the places are for that message.
  void WaitUntilInReach(const std::vector<Vec2>& pixels, const std::vector<std::string>& names);

  // The final blow has been struck, and only its animation stands before the win.
  bool IsDecided() const { return decided; }

  // The announced moves, for a message: "1. drag Hammer to Pipe; 2. tap Valve (3 tries)".
  std::string History() const;

  Player& player;
  const Ref<game::LevelController> level;

  // Whether the solver also tries all that is no help.
  bool takesDetours = false;

  Event<const Move&> moving;
  Event<const game::InteractiveTarget&> blowStruck;
  Event<> levelWon;

 private:
  // A move, with its retries.
  struct Played {
    Move move;
    int tries = 1;
  };

  void LookForBlow();
  void OnLevelCompleted();

  std::vector<Played> played;
  bool decided = false;
  bool won = false;
};

}  // namespace morvane::playtest
