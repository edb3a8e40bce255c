/*
 * Turns debug console rows into changes of the saved game and of the running objects. AddToConsole
 * ties each row to an action; the number rows write into one shared DebugOptions, and the buttons
 * beside them save what was typed. The actions that change which levels are open or listed end in
 * RestartGame, so that the map is loaded again, while the level number and hint buttons only save.
 */
#include "game/shell/debug/debug_options.h"

#include <algorithm>
#include <memory>

#include "engine/console/debug_console.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "game/shell/boot/scene_handler.h"
#include "sdk/player_services/rating/juralis.h"

namespace morvane::game {
namespace {

constexpr int kHighestLevel = 1000;
constexpr int kHighestSpecialLevel = 25;
constexpr int kAllLevels = 250;
constexpr int kHintGift = 1000;

// Keeps a typed number between 1 and `highest`: 0 and -5 become 1, and with a limit of 1000, 1500
// becomes 1000.
int Limited(int value, int highest) {
  return value < 2 ? 1 : std::min(value, highest);
}

}  // namespace

void DebugOptions::AddToConsole() {
  // The rows' lambdas hold copies of this pointer, which keep the options alive after the function
  // has returned.
  const auto options = std::make_shared<DebugOptions>();
  const auto button = [](const char* category, const char* name, ConsoleAction action) {
    DebugConsole::Add(ConsoleRow::Button(category, name, std::move(action)));
  };

  constexpr const char* kLevel = "Change Last Played Level Number";
  DebugConsole::Add(ConsoleRow::Value<int>(
      kLevel, "SetToLevel", [options] { return options->SetToLevel; },
      [options](int value) { options->SetToLevel = value; }));
  button(kLevel, "ChangeLastPlayedLevelNumber", [options] { options->ChangeLastPlayedLevelNumber(); });

  constexpr const char* kSpecialLevel = "Change Last Played Special Level Number";
  DebugConsole::Add(ConsoleRow::Value<int>(
      kSpecialLevel, "SetToSpecialLevel", [options] { return options->SetToSpecialLevel; },
      [options](int value) { options->SetToSpecialLevel = value; }));
  button(kSpecialLevel, "ChangeLastPlayedSpecialLevel",
         [options] { options->ChangeLastPlayedSpecialLevel(); });

  button("Unlock All Level", "UnlockAllLevel", UnlockAllLevel);
  button("Test Rate and Review", "TestRateReview", TestRateReview);
  button("Test Cross Promo", "OpenCrossPromo", OpenCrossPromo);
  button("Test Cross Promo", "CloseCrossPromo", CloseCrossPromo);
  button("Just New Levels", "JustNewLevels", JustNewLevels);
  button("Game Levels", "GameLevels", GameLevels);
  button("1000 Hint", "Give1000Hint", Give1000Hint);
  button("Delete All Hint", "DeleteAllHint", DeleteAllHint);
  button("See Map", "SeeMap", SeeMap);
}

void DebugOptions::ChangeLastPlayedLevelNumber() const {
  PlayerPrefsManager::SetCurrentLevel(Limited(SetToLevel, kHighestLevel));
}

void DebugOptions::ChangeLastPlayedSpecialLevel() const {
  PlayerPrefsManager::SetFinishedSpecialLevelCount(Limited(SetToSpecialLevel, kHighestSpecialLevel));
}

void DebugOptions::UnlockAllLevel() {
  // A map point is open up to one past the latest level, so this opens points 1 to 251.
  PlayerPrefsManager::SetLatestLevel(kAllLevels);
  Log::Info("All Level unlocked!!!");
  RestartGame();
}

void DebugOptions::TestRateReview() {
  sdk::Juralis::RequestJudgement();
  Log::Info("Level Rate Fired!!!");
}

void DebugOptions::OpenCrossPromo() {
  // Without an in-game HUD the button does nothing but log.
  if (const auto hud = InGameUIManager::Instance()) hud->ActivateCrossPromoFromDebugConsole();
  Log::Info("Cross Promo Opened!!!");
}

void DebugOptions::CloseCrossPromo() {
  if (const auto hud = InGameUIManager::Instance()) hud->DeActivateCrossPromo();
  Log::Info("Cross Promo Closed!!!");
}

void DebugOptions::JustNewLevels() {
  MorvaneRoot::Instance()->isDebuggingSingleLevel = false;
  SetLevelList(/*isTestBuild=*/true);
  RestartGame();
}

void DebugOptions::GameLevels() {
  MorvaneRoot::Instance()->isDebuggingSingleLevel = false;
  SetLevelList(/*isTestBuild=*/false);
  RestartGame();
}

// The lists are chosen once at start-up, so a switch alone would change nothing until the next launch.
void DebugOptions::SetLevelList(bool isTestBuild) {
  // The switch goes first, because the lists are chosen from it. Without a level initializer only
  // the switch changes.
  MorvaneRoot::Instance()->isTestBuild = isTestBuild;
  if (const auto levels = LevelInitializer::Instance()) levels->ChooseLevelLists();
}

void DebugOptions::Give1000Hint() {
  // The sum stops at the largest int instead of overflowing when the button is pressed over and
  // over.
  PlayerPrefsManager::SetPlayerHintCount(SaturatingAdd(PlayerPrefsManager::PlayerHintCount(), kHintGift));
}

void DebugOptions::DeleteAllHint() {
  PlayerPrefsManager::SetPlayerHintCount(0);
}

void DebugOptions::SeeMap() {
  // Set before the map loads: while it is on, LevelPoint::Init does not give the furthest open
  // point its active picture.
  PlayerPrefsManager::SetShowIndicator(true);
  SceneHandler::Instance()->LoadMapScene();
}

void DebugOptions::RestartGame() {
  // Only the map scene is loaded; start-up does not run again.
  SceneHandler::Instance()->LoadMapScene();
}

}  // namespace morvane::game
