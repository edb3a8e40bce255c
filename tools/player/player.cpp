/*
 * Carries out what a person does in front of the game, and lets the game run on while it waits.
 * Nearly every action is a condition handed to `WaitFor`, which tries it at each step of the app
 * and turns a wait in vain into a `PlayFailure` that tells what is on the screen. Such a condition
 * may act as well as look: a press is simply tried until it succeeds. Underneath, `WaitUntil`
 * clears popups away between the steps.
 */
#include "tools/player/player.h"

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/runtime/level_manager.h"
#include "tools/player/level_run.h"

namespace morvane::playtest {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kSecondsBetweenLooks = 0.25;

// A popup that is still there after so many presses is not going to close.
constexpr int kMostDismissals = 20;

constexpr std::string_view kNextButton = "Next";
constexpr std::string_view kOfferPlay = "SpecialPopUp/Panel/Body/Play";
constexpr std::string_view kOfferNoThanks = "SpecialPopUp/Panel/Body/NoThanks";
// Until a rewarded video has run out, it can be closed by this, which forfeits the reward.
constexpr std::string_view kSkipVideo = "SkipAd";
constexpr double kLongestWaitForVideo = 10;

// Only the middle of the screen is probed. An element there that lies below the level does not
// hide it.
bool LevelIsInView() {
  const Ref<game::LevelController> level = game::LevelManager::CurrentLevel();
  if (!level || !level->isLevelActive || !level->Live()) return false;
  const Ref<UiElement> cover = UiInput::ElementAt(Screen::Bounds().Center());
  return !cover || cover->Self().IsBelow(level->Self());
}

std::string WhatIsOnScreen() {
  const Ref<UiElement> cover = UiInput::ElementAt(Screen::Bounds().Center());
  return fmt::format("the scene is {}, {} covers its middle, and {} can be pressed", Scenes::ActiveName(),
                     cover ? cover->Self().Path() : "nothing", PressableNames());
}

}  // namespace

// The condition is tested before the deadline, so a limit of 0 still gives it one chance.
bool Player::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  double deadline = Now() + limitSeconds;
  for (int dismissals = 0; !condition(); app.Step()) {
    if (Now() >= deadline) return false;
    // The time of the next look outlives the wait, so a run of short waits looks no more often
    // than one long wait. `continue` still steps the app.
    if (Now() < nextLookForPopups) continue;
    nextLookForPopups = Now() + kSecondsBetweenLooks;
    if (!DismissPopup(hand, answers)) continue;
    if (++dismissals > kMostDismissals) throw PlayFailure("A popup will not close: {}", WhatIsOnScreen());
    // Each dismissal gives back one interval between looks: a limit of 30 s with four popups ends
    // after 31 s.
    deadline += kSecondsBetweenLooks;
  }
  return true;
}

void Player::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

void Player::WaitFor(std::string_view what, const std::function<bool()>& condition) {
  if (WaitUntil(condition, kPatienceSeconds)) return;
  throw PlayFailure("Waited {} s for {} in vain: {}", kPatienceSeconds, what, WhatIsOnScreen());
}

void Player::Press(std::string_view control) {
  WaitFor(fmt::format("the button {}", control), [&] { return hand.TryPress(control); });
}

Ref<game::LevelController> Player::ReachLevel() {
  WaitFor("a level", LevelIsInView);
  return game::LevelManager::CurrentLevel();
}

void Player::WinLevel() {
  LevelRun(*this, ReachLevel()).Win();
}

void Player::ReachEndPage() {
  WaitFor("the end page", [] { return static_cast<bool>(FindPressable(kNextButton)); });
}

Ref<game::LevelController> Player::GoToNextLevel() {
  Press(kNextButton);
  return ReachLevel();
}

Ref<game::LevelController> Player::GoOn() {
  // Remembered because the won level can still be the current one and in view, and must not be
  // taken for the next.
  const Ref<game::LevelController> won = game::LevelManager::CurrentLevel();
  double nextPress = 0;
  WaitFor("a way on to the next level", [&] {
    if (LevelIsInView() && game::LevelManager::CurrentLevel() != won) return true;
    // The view is checked at each step, but presses are spaced out, which gives the game time to
    // answer one before the next.
    if (Now() < nextPress) return false;
    nextPress = Now() + kSecondsBetweenLooks;
    for (const std::string& name : WaysOn()) {
      // One press per round: the names come with the most wanted first, and the screen may change
      // after it.
      if (hand.TryPress(name)) break;
    }
    return false;
  });
  return game::LevelManager::CurrentLevel();
}

void Player::CloseOfferVideoAndDecline() {
  Press(kOfferPlay);
  // No popup is dismissed meanwhile: the offer's No thanks is still there until the video covers it.
  if (!app.RunUntil([this] { return hand.TryPress(kSkipVideo); }, kLongestWaitForVideo))
    throw PlayFailure("Play on the offer showed no video to close within {} s: {}", kLongestWaitForVideo,
                      WhatIsOnScreen());
  Press(kOfferNoThanks);
  // Pressed once, it is watched as it closes.
  app.RunUntil([] { return !FindPressable(kOfferNoThanks); }, kLongestWaitForVideo);
}

}  // namespace morvane::playtest
