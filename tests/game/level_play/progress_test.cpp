/*
 * Checks how saved progress and the remote entries decide which level comes next, and what a win,
 * a replay or a special level writes back. The fixture fills the LevelInitializer and the entries
 * by hand before any test enters the game, so the expected orders follow from the few ids given
 * here. Tests then press the HUD's buttons through InGameUIManager and read the result from the
 * preferences and from the level in the scene.
 */
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/scene_handler.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using Prefs = PlayerPrefsManager;
using testing::ElementsAre;

// Three bare levels, numbered 1 to 3, and one special level.
class ProgressTest : public LevelTest {
 protected:
  ProgressTest() {
    LaunchManagers();
    // The level's id comes from the digits in its name, not from the key: the level under key 3
    // reports 123.
    Initializer().addressableLevelDatas = {
        {1, Bare("Level1")}, {2, Bare("Level2")}, {3, Bare("Level12_Variant3")}};
    // A number too large for an int, which leaves this level with the id 0.
    Initializer().specialLevelDatas = {{1, Bare("Special99999999999")}};
    Entries().orderedLevels = {1, 2, 3};
    Entries().shuffledOrderedLevels = {3, 1, 2};
    Entries().specialLevelOrder = {1};
    Entries().positionYZeroLevels = {2};
  }

  Template Bare(const std::string& name) {
    WriteContent(name + ".yaml", "extends: levels/base\nchildren: {Backdrop: {Sprite: {image: rooms/gym}}}");
    return Template(name);
  }

  static LevelInitializer& Initializer() { return *LevelInitializer::Instance(); }
  static NimbrelRemoteEntries& Entries() { return GameDataManager::Entries(); }
  static InGameUIManager& Hud() { return *InGameUIManager::Instance(); }

  // Works the order out anew on each call, so a test can change an entry or a preference and ask
  // again.
  static LevelOrder Order() {
    Initializer().SetLevelOrders();
    return Initializer().activeOrderedLevels;
  }
};

TEST_F(ProgressTest, TheLatestLevelNeverFallsAndANegativeOneCountsAsTheFirst) {
  Prefs::SetCurrentLevel(7);
  Prefs::SetCurrentLevel(3);
  EXPECT_EQ(Prefs::LatestLevel(), 7);
  // Written under the raw key, past SetCurrentLevel.
  Preferences::SetInt("CurrentLevel", -4);
  EnterGame();
  EXPECT_EQ(Level().levelID, 1);
}

TEST_F(ProgressTest, ATimeThatDoesNotReadAsOneCountsAsNone) {
  Prefs::SetGameFirstOpenTime("2026-12-29 07:05:09");
  EXPECT_EQ(Prefs::GameFirstOpenTime(), "2026-12-29 07:05:09");
  for (const char* text : {"12/29/2026 07:05:09", "29.12.2026 07:05", "yesterday"}) {
    Prefs::SetGameFirstOpenTime(text);
    Prefs::SetDaily5HintsLastGivenDay(text);
    EXPECT_EQ(Prefs::GameFirstOpenTime(), "") << text;
    EXPECT_EQ(Prefs::Daily5HintsLastGivenDay(), "") << text;
  }
}

TEST_F(ProgressTest, TheOrderIsTheShuffledOneOrElseThatOfTheVersionOrElseThePlainOne) {
  Entries().allLevelOrders = {{4, {2, 1}}};
  EXPECT_THAT(Order(), ElementsAre(1, 2, 3));
  Entries().levelOrderVersion = 4;
  EXPECT_THAT(Order(), ElementsAre(2, 1));
  Prefs::SetIsGameCompleted(true);
  EXPECT_THAT(Order(), ElementsAre(3, 1, 2));
  // The shuffled order outlives its entry. Falling back would give 2, 1 by the version or 1, 2, 3
  // by the plain order.
  Entries().shuffledOrderedLevels.reset();
  EXPECT_THAT(Order(), ElementsAre(3, 1, 2));
}

TEST_F(ProgressTest, ABadRemoteOrderStillLeavesLevelsToPlay) {
  // No level has the id -1 or 77. Both drop out and the rest keep their sequence.
  Entries().orderedLevels = {-1, 3, 77, 1};
  EXPECT_THAT(Order(), ElementsAre(3, 1));
  EXPECT_TRUE(app.Logged().Contains("level 77"));
  // With nothing left after that, the levels that do exist are played.
  Entries().orderedLevels = {77};
  EXPECT_THAT(Order(), ElementsAre(1, 2, 3));
}

TEST_F(ProgressTest, PlacesWrapAndOnlyListedLevelsAreNotRaised) {
  // Place 4 of three levels is 4 % 3 = 1, hence level 2. Next leads to place 5, index 2, the level
  // whose id is 123.
  Prefs::SetCurrentLevel(4);
  EnterGame();
  EXPECT_EQ(Level().levelID, 2);
  EXPECT_EQ(Level().Self().Parent()->Position().y, 0);
  Hud().NextButtonClicked();
  RunUntilLevelStarts();
  EXPECT_EQ(Level().levelID, 123);
  EXPECT_EQ(Level().Self().Parent()->Position().y, 1.5f);
}

TEST_F(ProgressTest, ALevelEndsOnceAndAReplayDoesNotAdvance) {
  EnterGame();
  Hud().ReplayButtonClicked();
  RunUntilLevelStarts();
  EXPECT_EQ(Prefs::CurrentLevel(), 0);
  EXPECT_FALSE(Prefs::IsGameCompleted());

  Hud().NextButtonClicked();
  // Clicked again before a frame has run: the place must go to 1, not 2, and one level must be
  // spawned, not two.
  Hud().NextButtonClicked();
  app.RunFor(1);
  EXPECT_EQ(Prefs::CurrentLevel(), 1);
  EXPECT_EQ(Level().Self().Parent()->ChildCount(), 1);
}

TEST_F(ProgressTest, FinishingASpecialLevelCountsItAndTheNormalLevelBeforeIt) {
  EnterGame();
  Prefs::SetIsLastSpecialLevelPlayedAndPassed(false);
  Initializer().SpawnLevel(0, /*isSpecialLevel=*/true);
  RunUntilLevelStarts();
  EXPECT_TRUE(Hud().isSpecialLevel);
  EXPECT_EQ(Level().levelID, 0);

  Hud().NextButtonClicked();
  // One click moves two counts, since the normal place had not advanced when the special level
  // began.
  EXPECT_EQ(Prefs::CurrentLevel(), 1);
  EXPECT_EQ(Prefs::FinishedSpecialLevelCount(), 1);
  EXPECT_TRUE(Prefs::IsLastSpecialLevelPlayedAndPassed());
}

TEST_F(ProgressTest, AReplayedSpecialLevelComesBackUncountedAndStillPending) {
  EnterGame();
  Prefs::SetLastReplayedLevel(7);
  Initializer().SpawnLevel(0, /*isSpecialLevel=*/true);
  RunUntilLevelStarts();
  // Set to true first, so that the false expected below can only come from the replay.
  Prefs::SetIsLastSpecialLevelPlayedAndPassed(true);
  Hud().ReplayButtonClicked();
  RunUntilLevelStarts();
  EXPECT_TRUE(Hud().isSpecialLevel);
  EXPECT_EQ(Prefs::CurrentLevel(), 0);
  EXPECT_EQ(Prefs::FinishedSpecialLevelCount(), 0);
  EXPECT_FALSE(Prefs::IsLastSpecialLevelPlayedAndPassed()) << "a relaunch comes back to it";
  EXPECT_EQ(Prefs::LastReplayedLevel(), 7) << "only a normal level's replay is recorded";
}

TEST_F(ProgressTest, PromotionsAreDueFromTheirStartLevelAtTheirFrequency) {
  EnterGame();
  Entries().showCrossPromo = true;
  Entries().crossPromoStartLevel = 5;
  const auto dueLevels = [](int frequency) {
    Entries().crossPromoFrequency = frequency;
    std::vector<int> levels;
    for (int number = 1; number <= 12; ++number) {
      // The count keeps growing from one frequency to the next, so a promotion shows as a rise and
      // not as a fixed value.
      const int shown = Prefs::ShowedCrossPromoCount();
      Hud().currentLevelNumber = number;
      Hud().SetNextAndReplayButton(true);
      Hud().SetNextAndReplayButton(false);
      if (Prefs::ShowedCrossPromoCount() > shown) levels.push_back(number);
    }
    return levels;
  };
  // From 5 in steps of 3, the next after 11 would be 14, past the 12 tried here.
  EXPECT_THAT(dueLevels(3), ElementsAre(5, 8, 11));
  // A frequency of 0 means the start level alone, with no repeat.
  EXPECT_THAT(dueLevels(0), ElementsAre(5));
}

TEST_F(ProgressTest, ALevelAskedForEarlyWakesOnlyInTheGameScene) {
  Initializer().Init();
  Initializer().SpawnLevel(0, /*isSpecialLevel=*/false);
  app.RunFor(1);
  EXPECT_FALSE(Scenes::Find<LevelController>());
  SceneHandler::Instance()->LoadGameScene();
  RunUntilLevelStarts();
  // Leaves time for a second start, which would raise the count to 2.
  app.RunFor(1);
  EXPECT_EQ(levelsStarted, 1);
}

}  // namespace

}  // namespace morvane::game
