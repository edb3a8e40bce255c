#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/ads/kestrane.h"
#include "tests/game/support/game_test.h"
#include "tools/player/progress_model.h"

namespace morvane::game {
namespace {

// The tenth level of a block fills the coffin, shows its message and offers a special level.
class TenthLevelTest : public GameTest {
 protected:
  void StartAtTheTenthLevel() {
    AtLaunch([] {
      NimbrelRemoteEntries& entries = GameDataManager::Entries();
      entries.orderedLevels = entries.shuffledOrderedLevels =
          LevelOrder{3, 9, 10, 15, 16, 3, 9, 10, 15, 16, 3};
      entries.allLevelOrders.clear();
      entries.showNotebook = entries.showCrossPromo = false;
      entries.showSpecialLevelsAndroid = true;
      if (PlayerPrefsManager::IsFirstTime()) {
        PlayerPrefsManager::SetIsFirstTime(false);
        PlayerPrefsManager::SetCurrentLevel(9);
        PlayerPrefsManager::SetLatestLevel(9);
        PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);
      }
    });
    EXPECT_FALSE(LaunchToLevel()->IsSpecial());
  }

  bool ShowsText(std::string_view wanted) {
    return player.WaitUntil(
        [wanted] {
          return std::ranges::any_of(ShownTexts(), [wanted](const Ref<UiText>& text) {
            return text->GetText().find(wanted) != std::string::npos;
          });
        },
        20);
  }
};

TEST_F(TenthLevelTest, AnAcceptedSpecialLevelIsPlayedBeforeTheEleventh) {
  player.answers.playsSpecialLevels = true;
  StartAtTheTenthLevel();
  player.WinLevel();
  EXPECT_TRUE(ShowsText("Rest in peace")) << "the coffin's message for the first block";

  ASSERT_TRUE(player.WaitUntil([] { return LevelManager::CurrentLevel()->IsSpecial(); }, 20));
  player.ReachLevel();
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 9) << "the tenth level is not over until the special one is";
  EXPECT_FALSE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed()) << "a relaunch comes back to it";
  EXPECT_FALSE(Scenes::FindObject("Hud/SoulBar/Safe/Bar")) << "the bar went with the offer";

  player.WinLevel();
  player.ReachEndPage();
  EXPECT_FALSE(player.GoToNextLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 1);
  EXPECT_TRUE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed());
}

TEST_F(TenthLevelTest, ASpecialLevelBehindAVideoStartsOnceTheVideoHasBeenWatched) {
  player.answers.playsSpecialLevels = true;
  ServeRemoteValues(R"({"giveSpecialLevelsWithRewardedAdAndroid": true})");
  StartAtTheTenthLevel();
  ASSERT_TRUE(player.WaitUntil([] { return sdk::Kestrane::RewardedVideo().IsLoaded(); }, 60));
  player.WinLevel();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Play")); }, 20));
  EXPECT_TRUE(Scenes::FindObject("SpecialPopUp/Panel/Body/Play/AdMark"));
  player.Press("Play");
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("SkipAd")); }, 10));
  EXPECT_FALSE(LevelManager::CurrentLevel()->IsSpecial());
  ASSERT_TRUE(player.WaitUntil([] { return LevelManager::CurrentLevel()->IsSpecial(); }, 60));
  EXPECT_FALSE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed());
}

TEST_F(TenthLevelTest, ADeclinedSpecialLevelLeadsToTheEleventhAndStaysDeclinedAfterARelaunch) {
  StartAtTheTenthLevel();
  player.WinLevel();
  player.ReachEndPage();
  EXPECT_TRUE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed());
  EXPECT_FALSE(player.GoToNextLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 0);

  app.Launch();
  EXPECT_FALSE(player.ReachLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
}

// The shipped game from an empty data folder, over two coffins: the first offer taken, the second declined.
class TwoCoffinsTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(TwoCoffinsTest, KeepEveryCounterAsTheWinsHaveIt) {
  const std::string_view page = GetParam();
  AtLaunch([page] {
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    entries.showNextButton = page == "next";
    entries.showMap = page == "map";
    entries.showClaimPage = page == "claim";
  });
  app.Launch();
  playtest::ProgressModel model(app);
  for (int normalWins = 0; normalWins < 25;) {
    const Ref<LevelController> level = player.ReachLevel();
    normalWins += level->IsSpecial() ? 0 : 1;
    player.answers.playsSpecialLevels = PlayerPrefsManager::CurrentLevel() < 10;
    model.BeforeWin(*level);
    player.WinLevel();
    player.GoOn();
    model.AfterWin(player.answers.playsSpecialLevels);
  }
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 25);
  EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 25);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 1);
  EXPECT_EQ(model.Offers(), 2);
  EXPECT_THAT(Journal("firebase", "SpecialLevelPlayButtonPressed"), testing::SizeIs(1));
  EXPECT_THAT(Journal("firebase", "SpecialLevelExitButtonPressed"), testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(EachPage, TwoCoffinsTest, testing::Values("next", "map", "claim"));

}  // namespace
}  // namespace morvane::game
