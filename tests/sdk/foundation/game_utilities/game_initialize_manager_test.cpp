/*
 * Boots the real modules through GameInitializeManager and checks what holds the game scene back
 * and what does not. A test writes the config, launches, and then waits for UtilityGame to become
 * the active scene. Finished and progress collect the manager's events along the way, and
 * TotalSteps and InitializationProgress show how far the start-up came.
 */
#include "sdk/foundation/game_utilities/game_initialize_manager.h"

#include <gmock/gmock.h>

#include "engine/console/debug_console.h"
#include "engine/scene/scenes.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/utilities/ad_id_utility.h"
#include "sdk/foundation/game_utilities/player_data_manager.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "sdk/player_services/notifications/wendrel.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"
#include "tests/game/support/game_test.h"

namespace morvane::sdk {
namespace {

// The package's start-up in place of the game's own, with all the real modules, on a boot scene that holds
// only the manager and a game scene that holds nothing.
class GameInitializeManagerTest : public game::GameTest {
 protected:
  GameInitializeManagerTest() {
    app.setup.scenes = {"UtilityBoot", "UtilityGame"};
    WriteContent("scenes/UtilityBoot.yaml",
                 "children: {Camera: {Camera: {}}, StartUp: {GameInitializeManager: {}}}");
    WriteContent("scenes/UtilityGame.yaml", "children: {Camera: {Camera: {}}}");
    // Hooked into the launch so that events are recorded from the start-up itself, before the test
    // begins to wait for the scene.
    AtLaunch([this] {
      GameInitializeManager::InitializationFinished.Add([this] { ++finished; });
      GameInitializeManager::InitializationProgressChanged.Add(
          [this](float value) { progress.push_back(value); });
    });
  }

  // The text is appended to the asset line as further top-level settings, so an empty string
  // leaves the defaults. It has to be written before the launch that is meant to use it.
  void Configure(std::string_view yaml) const {
    WriteContent("Config/GameUtilitiesConfig.yaml", "asset: GameUtilitiesConfig\n" + std::string(yaml));
  }

  // Waits, answering the consent form, until the game scene is in or the time is up.
  bool LetsTheGameIn(double seconds = 60) {
    return player.WaitUntil([] { return Scenes::ActiveName() == "UtilityGame"; }, seconds);
  }

  int finished = 0;
  std::vector<float> progress;
};

TEST_F(GameInitializeManagerTest, StartsEveryModuleAndLetsTheGameSceneInOnce) {
  Configure("");
  app.Launch();
  ASSERT_TRUE(LetsTheGameIn());
  // Leaves time for a second finish to show itself, since finished must still be 1 afterwards.
  player.Wait(1);
  EXPECT_EQ(GameInitializeManager::TotalSteps(), 14);
  // Thirteen steps are counted whole. The fourteenth is the loading of the game scene, which moves
  // the bar by a fraction: from 13/14, about 0.93, up to at least the value checked below.
  EXPECT_EQ(GameInitializeManager::InitializationProgress(), 13);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(GameInitializeManager::State().Value(), InitializationResult::Initialized);
  EXPECT_TRUE(PlayerDataManager::IsReady() && Nimbrel::Ready() && Knapsor::Ready() && Wendrel::Ready());
  EXPECT_TRUE(std::ranges::is_sorted(progress)) << "the bar never goes back";
  EXPECT_GE(progress.back(), (13 + SceneOperation::kReadyProgress) / 14);
  EXPECT_TRUE(Scenes::FindObject("StartUp")) << "the manager outlasts the boot scene";
}

TEST_F(GameInitializeManagerTest, TheGameSceneWaitsForEachCustomProcessOnce) {
  Configure("CustomProcesses: [Shop, Save]");
  app.Launch();
  // The wait is meant to run out. Two custom processes raise the total from 14 to 16, and the
  // count stops at the same 13 as in an ordinary start.
  EXPECT_FALSE(LetsTheGameIn(60));
  EXPECT_EQ(GameInitializeManager::TotalSteps(), 16);
  EXPECT_EQ(GameInitializeManager::InitializationProgress(), 13);
  EXPECT_EQ(app.Logged().Take("Custom Process Status:\nShop-Waiting\nSave-Waiting"), 1);

  // Of these three calls only the first counts, taking progress from 13 to 14. A repeated name and
  // one that is not in the list change nothing, so Save is still awaited.
  GameInitializeManager::OnCustomProcessInitializationCompleted("Shop");
  GameInitializeManager::OnCustomProcessInitializationCompleted("Shop");
  GameInitializeManager::OnCustomProcessInitializationCompleted("Unlisted");
  EXPECT_EQ(GameInitializeManager::InitializationProgress(), 14);
  EXPECT_FALSE(LetsTheGameIn(5));
  // The older form, which also names a result and a duration, counts the same.
  GameInitializeManager::OnCustomProcessInitializationCompleted("Save", InitializationResult::Initialized,
                                                                2.5);
  EXPECT_TRUE(LetsTheGameIn(5));
  EXPECT_EQ(finished, 1);
}

TEST_F(GameInitializeManagerTest, OfflineWendrelIsSkippedWhenItNeedsTheNetworkAndKestraneNeedNotBeWaitedFor) {
  Configure("IsInternetRequiredForWendrel: true\nIsKestraneInitializationEssential: false");
  io.network->reachability = NetworkReachability::NotReachable;
  app.Launch();
  ASSERT_TRUE(LetsTheGameIn());
  // The skipped module still counts as a finished step, so the total reached is the same as
  // online.
  EXPECT_EQ(GameInitializeManager::InitializationProgress(), 13);
  EXPECT_EQ(Wendrel::State().Value(), InitializationResult::NotInitialized) << "it was never started";
  ExpectOfflineErrors();
}

TEST_F(GameInitializeManagerTest, ATestDeviceGetsTheDebugConsoleWithTheBuildsCommit) {
  std::string adId;
  Configure("");
  app.Launch();
  ASSERT_TRUE(LetsTheGameIn());
  // The first launch serves to learn this device's id, which the second config then lists. Waiting
  // for a non-empty string matters because a failed fetch also calls back, with an empty one.
  AdIdUtility::FetchAndDo([&adId](const std::string& id) { adId = id; });
  ASSERT_TRUE(app.RunUntil([&adId] { return !adId.empty(); }, 5));
  EXPECT_FALSE(GameInitializeManager::IsAdTestUser());

  Configure(fmt::format("OpenDebugMenuOnTestDevices: true\nTestDeviceIds: [{}]", adId));
  // Written before the second launch, so the console row has it to show. The row carries all forty
  // characters.
  WriteContent("commit_hash", "0123456789abcdef0123456789abcdef01234567");
  app.Launch();
  ASSERT_TRUE(LetsTheGameIn());
  EXPECT_EQ(app.Logged().Take("Ad Id is in the testers list. Opening debug panel."), 1);
  EXPECT_TRUE(GameInitializeManager::IsAdTestUser());
  EXPECT_TRUE(DebugConsole::IsInitialized());
  const std::optional<ConsoleRow> commit = DebugConsole::Find("Game Utilities", "Commit");
  // Stops the test here if the row is missing, since the next check dereferences it.
  ASSERT_TRUE(commit);
  EXPECT_EQ(std::get<ConsoleValue<std::string>>(commit->content).get(),
            "0123456789abcdef0123456789abcdef01234567");
}

}  // namespace
}  // namespace morvane::sdk
