/*
 * Follows the game from launch to its first level under different saved states, remote values,
 * networks and services. Saved state and remote entries are mostly prepared through launch hooks
 * or the remote values file, both of which must be in place before the launch they concern. Tests
 * that expect to get into the game use `LaunchToLevel`, while those that look at an unfinished
 * start-up launch and let time pass. Second launches within a test keep the saved data, which is
 * how resuming is checked.
 */
#include <gmock/gmock.h>

#include "engine/core/backend.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/initialize_manager.h"
#include "platform/facebook/local_facebook.h"
#include "sdk/ads/kestrane.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, AFirstLaunchLeadsThroughConsentToTheFirstLevelAndALaterOneResumes) {
  ResumeAt(0);
  app.Launch();
  // Just under two seconds in, the splash must still be up and the loading screen not yet there.
  app.RunFor(1.9);
  EXPECT_TRUE(Scenes::FindObject("Splash"));
  EXPECT_FALSE(Scenes::FindObject("Loading/Screen"));

  // Only time passes here and nobody touches the screen, so start-up stays held at the consent
  // popup however long it runs. `ReachLevel` below gets past it.
  app.RunFor(20);
  EXPECT_FALSE(Scenes::FindObject("Splash"));
  EXPECT_TRUE(Scenes::FindObject("Loading/Screen"));
  EXPECT_FALSE(InitializeManager::Instance()->isInitialized) << "nobody has answered the consent popup";

  // Position 0 of the order set by `ResumeAt` is level 3, and winning it leads to position 1,
  // level 9.
  EXPECT_EQ(player.ReachLevel()->levelID, 3);
  const std::string firstOpened = PlayerPrefsManager::GameFirstOpenTime();
  EXPECT_TRUE(DateTime::Parse(firstOpened));
  player.WinLevel();
  EXPECT_EQ(player.GoToNextLevel()->levelID, 9);
  // Two flags with opposite fates: the vibration setting must survive the next launch, while the
  // special level popup flag must be cleared by it.
  PlayerPrefsManager::SetIsVibrationDisabled(true);
  PlayerPrefsManager::SetIsSpecialLevelPopUpActive(true);

  app.Launch();
  app.RunFor(5);
  EXPECT_TRUE(FindPressable("Hint")) << "a later launch needs no touch";
  EXPECT_EQ(player.ReachLevel()->levelID, 9);
  EXPECT_EQ(PlayerPrefsManager::SessionCount(), 2);
  EXPECT_EQ(PlayerPrefsManager::GameFirstOpenTime(), firstOpened);
  EXPECT_TRUE(PlayerPrefsManager::IsVibrationDisabled());
  EXPECT_FALSE(PlayerPrefsManager::IsSpecialLevelPopUpActive());
}

TEST_F(StartUpTest, ModulesThatFailOfflineDoNotStopTheGame) {
  ResumeAt(0);
  // Set before the launch, so the modules meet the missing network on their first try.
  io.network->reachability = NetworkReachability::NotReachable;
  LaunchToLevel();
  EXPECT_FALSE(sdk::Nimbrel::Ready());
  player.WinLevel();
  EXPECT_EQ(player.GoToNextLevel()->levelID, 9);

  io.network->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // A loaded rewarded video shows that the ads, at least, recovered without a new launch. The
  // limit of 60 seconds leaves room for retries.
  EXPECT_TRUE(player.WaitUntil([] { return sdk::Kestrane::RewardedVideo().IsLoaded(); }, 60));
  EXPECT_EQ(PlayerPrefsManager::SessionCount(), 1) << "the late modules must not run start-up again";
  // Comes last, so that the errors logged during the whole offline stretch are there to be taken.
  ExpectOfflineErrors();
}

TEST_F(StartUpTest, ALaunchReturnsToASpecialLevelThatWasNotPassed) {
  ResumeAt(4);
  // A hook and not a single assignment, because the entry is needed at both launches of this test.
  AtLaunch([] { GameDataManager::Entries().showSpecialLevelsAndroid = true; });
  EXPECT_FALSE(LaunchToLevel()->IsSpecial());
  // Written between the launches: the first one shows an ordinary level, and the second finds a
  // special level that was begun and not passed.
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(false);
  PlayerPrefsManager::SetFinishedSpecialLevelCount(1);

  const Ref<LevelController> level = LaunchToLevel();
  EXPECT_TRUE(level->IsSpecial());
  // The finished count serves as an index from zero, so a count of 1 means the second entry of the
  // special order.
  EXPECT_EQ(level->levelID, EntryAt(LevelInitializer::Instance()->activeOrderedSpecialLevels, 1));
}

TEST_F(StartUpTest, TheFirstLevelFollowsTheRemoteOrder) {
  ResumeAt(0);
  // The order from `ResumeAt` begins with 3, so getting 16 proves that the remote order replaced
  // it.
  ServeRemoteValues(R"({"NewFormatLevelOrder": [16, 3]})");
  EXPECT_EQ(LaunchToLevel()->levelID, 16);
}

TEST_F(StartUpTest, AForcedUpdateKeepsTheGameFromStarting) {
  // The minimum is set far above the game's own version, so the outcome does not change as the
  // game's version moves up.
  ServeRemoteValues(R"({"minimumVersion": "99.0", "forceUpdate": true})");
  // `LaunchToLevel` would not do here, since no level is ever reached.
  app.Launch();
  player.Wait(30);
  EXPECT_TRUE(FindPressable("Update"));
  EXPECT_FALSE(InitializeManager::Instance()->isInitialized);
}

TEST_F(StartUpTest, WithNoEndPageChosenTheMapAndTheClaimPageAreSwitchedOn) {
  // Takes away the one end page that was chosen, and start-up must then switch on the other two by
  // itself.
  AtLaunch([] { GameDataManager::Entries().showNextButton = false; });
  LaunchToLevel();
  const NimbrelRemoteEntries& entries = GameDataManager::Entries();
  EXPECT_TRUE(entries.showMap && entries.showClaimPage && !entries.showNextButton);
}

TEST_F(StartUpTest, FacebookIsActivatedAndItsDialogsStopTime) {
  LaunchToLevel();
  EXPECT_EQ(Journal("facebook", "activate_app").size(), 1U);
  // The cast is to a reference, so another backend in this place would throw here and not yield a
  // null pointer.
  const auto& facebook = dynamic_cast<platform::LocalFacebook&>(Backend<platform::IFacebook>::Get());
  facebook.SetGameShown(false);
  EXPECT_EQ(Time::Scale(), 0);
  facebook.SetGameShown(true);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartUpTest, AFacebookThatFailsToStartIsOnlyLogged) {
  // The failure is scripted on the backend as it is installed, so it is waiting when start-up
  // makes its `init` call. The launch must still reach a level, with nothing activated.
  app.setup.backends.push_back([] {
    Backend<platform::IFacebook>::Emplace<platform::LocalFacebook>().script.Next("init", {.fails = true});
  });
  LaunchToLevel();
  EXPECT_TRUE(app.Logged().Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_THAT(Journal("facebook", "activate_app"), testing::IsEmpty());
}

}  // namespace
}  // namespace morvane::game
