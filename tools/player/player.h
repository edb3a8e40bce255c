#pragma once

#include <functional>
#include <string_view>

#include "game/level_play/runtime/level_controller.h"
#include "tools/player/hand.h"
#include "tools/player/play_failure.h"
#include "tools/player/popups.h"

namespace morvane::playtest {

// Somebody in front of the whole game, who looks at the screen and acts only by touch. Whenever they wait,
// they deal with what pops up. What they cannot do throws `PlayFailure`. They outlast a relaunch.
//
//   Player player(app);
//   player.ReachLevel();
//   player.WinLevel();
//   player.GoToNextLevel();
class Player {
 public:
  explicit Player(HeadlessApplication& app) : hand(app), app(app) {}

  // Tells whether the condition came true within that many seconds. Time spent on popups does not count.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);
  void Wait(double seconds);

  // Waits for the control that `FindPressable` knows by that name, and taps it.
  void Press(std::string_view control);

  // Waits until a level is running and nothing hides it.
  Ref<game::LevelController> ReachLevel();

  // Plays the level on show by its tips. `LevelRun` can do more.
  void WinLevel();

  // After a win.
  void ReachEndPage();
  Ref<game::LevelController> GoToNextLevel();

  // After a win: takes whichever of `WaysOn` the game offers, until another level is in view.
  Ref<game::LevelController> GoOn();

  // On the offer of a special level behind a rewarded video, which must have loaded: presses Play, closes
  // the video early by the sign that forfeits the reward, and presses No thanks. The way on is `GoOn`'s.
  void CloseOfferVideoAndDecline();

  double Now() const { return app.Clock().SteadySeconds(); }

  Hand hand;
  Answers answers;

 private:
  void WaitFor(std::string_view what, const std::function<bool()>& condition);

  HeadlessApplication& app;
  double nextLookForPopups = 0;
};

}  // namespace morvane::playtest
