/*
 * Plays real levels by the moves their own tips suggest, so a level that its tips do not solve
 * fails here. The fixture replaces the level orders between launching the managers and entering
 * the game, then wins a level tip by tip and clicks Next for the following one. Progress and the
 * hint count live in PlayerPrefsManager, which lets one test start the game twice and find its
 * place again.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using testing::Contains;

class FirstLevelsTest : public LevelTest {
 protected:
  void StartFiveLevels() {
    LaunchManagers();
    GameDataManager::Entries().orderedLevels = {3, 9, 10, 15, 16};
    GameDataManager::Entries().shuffledOrderedLevels = {15, 3};
    EnterGame();
  }

  // Each round must raise the tip index, so a move without effect fails at once instead of looping
  // for ever. A failed ASSERT leaves only this helper, and the calling test goes on.
  void Win() {
    while (Level().IsTipAvailable()) {
      ASSERT_FALSE(IsWon());
      const int tip = Level().currentTipIndex;
      FollowTip();
      ASSERT_GT(Level().currentTipIndex, tip);
      app.RunFor(0.5);
    }
    ASSERT_TRUE(RunUntilWon());
  }

  void GoOn() {
    Click("Next");
    RunUntilLevelStarts();
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ref<UiText>& text : ShownTexts()) texts.push_back(text->GetText());
    return texts;
  }

  static bool IsShown(std::string_view path) { return static_cast<bool>(Scenes::FindObject(path)); }
};

TEST_F(FirstLevelsTest, AreWonByTheirTipsOneAfterAnotherAndThenComeShuffled) {
  StartFiveLevels();
  int number = 0;
  for (const int id : {3, 9, 10, 15, 16}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Level().levelID, id);
    // The title counts places, not ids: level 9 comes second and reads "Level 2".
    EXPECT_THAT(Texts(), Contains(fmt::format("Level {}", ++number)));
    EXPECT_FALSE(PlayerPrefsManager::IsGameCompleted());
    Win();
    GoOn();
    EXPECT_EQ(Level().Self().Parent()->ChildCount(), 1);
  }
  EXPECT_TRUE(PlayerPrefsManager::IsGameCompleted());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 5);
  // Place 5 in a shuffled order of two is 5 % 2 = 1, hence level 3. Starting again from the head
  // would give 15.
  EXPECT_EQ(Level().levelID, 3);
}

TEST_F(FirstLevelsTest, NoWrongPropWinsOrSpoilsALevel) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> wrongProps = {
      {"3", {"Pan"}},
      {"9", {"Apple"}},
      {"10", {"Cone"}},
      {"15", {"Mushroom", "SleepyHive"}},
      {"16", {"Soda", "Chilli"}}};
  for (const auto& [number, props] : wrongProps) {
    SCOPED_TRACE(number);
    StartShippedLevel("levels/level_" + number);
    for (const std::string& prop : props) {
      Drag(prop, Vec2(Level().targetSouls.front()->Position()));
      EXPECT_FALSE(Get<InteractiveObject>(prop).CanBeTouched()) << prop << " did nothing";
      app.RunFor(0.3);
    }
    app.RunFor(6);
    // A prop that had won the level by itself is caught at the start of Win, which expects no win
    // while a tip is left.
    Win();
  }
}

TEST_F(FirstLevelsTest, ARelaunchGoesOnWhereThePlayerLeftOff) {
  StartFiveLevels();
  Win();
  GoOn();
  StartFiveLevels();
  EXPECT_EQ(Level().levelID, 9);
}

TEST_F(FirstLevelsTest, TheFirstShowsItsTipUnaskedAndTheSecondPointsAtTheHintButton) {
  StartFiveLevels();
  EXPECT_FALSE(FindPressable("Hint"));
  app.RunFor(1.4);
  EXPECT_TRUE(IsShown("Hints/Hand"));
  Press({0, 3});
  EXPECT_FALSE(IsShown("Hints/Hand"));
  Lift();
  app.Step(2);
  EXPECT_TRUE(IsShown("Hints/Hand"));
  Win();
  EXPECT_FALSE(IsShown("Hints/Hand"));
  GoOn();

  app.RunFor(1.6);
  EXPECT_TRUE(IsShown("Pointer"));
  EXPECT_FALSE(IsShown("Hints/Hand"));
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 1);
  // This spends the one hint, and with none left the ad mark comes up.
  Click("Hint");
  app.RunFor(0.3);
  EXPECT_FALSE(IsShown("Pointer"));
  EXPECT_TRUE(IsShown("Hints/Hand"));
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 0);
  EXPECT_TRUE(IsShown("AdMark"));
}

TEST_F(FirstLevelsTest, OneHintLastsForEveryMoveOfALevel) {
  StartShippedLevel("levels/level_15");
  PlayerPrefsManager::SetPlayerHintCount(3);
  Click("Hint");
  app.RunFor(0.5);
  Click("Hint");
  app.RunFor(0.5);
  FollowTip();
  app.RunFor(0.5);
  // Two clicks cost one hint, 3 to 2, and after the first move the hand goes on to the next item
  // without another click.
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 2);
  EXPECT_THAT(Texts(), Contains("2"));
  EXPECT_LT(glm::distance(Vec2(Scenes::FindObject("Hints/Hand")->Position()), Vec2(At("Hive").Position())),
            0.01f);
}

}  // namespace

}  // namespace morvane::game
