/*
 * Runs the player-data store through launches on one data folder and checks what it tells about
 * first sessions, updates, levels and play time. The fixture launches the app under a chosen
 * version and then opens the store, so a test can act between the two steps. Results are read
 * through static calls such as those of `PlayerData` and through the log, from which `Take`
 * removes the entries it counts.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/foundation/game_utilities/game_initialize_manager.h"
#include "sdk/foundation/game_utilities/level_utility.h"
#include "sdk/foundation/game_utilities/player_data_manager.h"
#include "sdk/foundation/setup/types.h"
#include "tests/support/app_test.h"

namespace morvane::sdk {
namespace {

// The player-data store alone, launched as one version after another on the same data folder.
class PlayerDataTest : public AppTest {
 protected:
  PlayerDataTest() {
    RegisterFoundationTypes(app.setup.types);
    app.setup.types.Add<GameUtilitiesConfig>();
  }

  // The hook runs after the launch and before `Initialize`, while the app is up and the store
  // still closed.
  void LaunchVersion(std::string version, const std::function<void()>& beforeTheStoreOpens = {}) {
    app.setup.info.version = std::move(version);
    app.Launch();
    if (beforeTheStoreOpens) beforeTheStoreOpens();
    PlayerDataManager::Initialize();
  }
};

TEST_F(PlayerDataTest, TheStoreTellsAFirstSessionAndAnUpdateOnce) {
  struct Launch {
    std::string version;
    bool firstSession;
    bool updated;
    std::optional<std::string> previous;
  };
  // Each launch is judged against what the one before it left, so the order matters: 1.3.0 after
  // 1.2.0 is an update, 1.1.0 after 1.3.0 is not, and 1.2.0b, which does not parse, counts as
  // neither a first session nor an update.
  for (const Launch& launch :
       {Launch{"1.2.0", true, false, std::nullopt}, Launch{"1.2.0", false, false, std::nullopt},
        Launch{"1.3.0", false, true, "1.2.0"}, Launch{"1.1.0", false, false, std::nullopt},
        Launch{"1.2.0b", false, false, std::nullopt}}) {
    SCOPED_TRACE(launch.version);
    std::optional<std::tuple<bool, bool, std::optional<std::string>>> decided;
    LaunchVersion(launch.version, [&decided] {
      GameInitializeManager::WhenFirstSessionDecided(
          [&decided](bool firstOrUpdated, bool updated, const std::optional<std::string>& previous) {
            decided.emplace(firstOrUpdated, updated, previous);
          });
      EXPECT_FALSE(decided) << "it waits for the store";
    });
    // For 1.3.0 the callback must have received true, true and 1.2.0; an `optional` still empty
    // would mean that it did not run.
    EXPECT_EQ(decided, std::tuple(launch.firstSession || launch.updated, launch.updated, launch.previous));
    bool firstSession = true;
    EXPECT_TRUE(PlayerData::TryGetFirstSession(firstSession));
    EXPECT_EQ(firstSession, launch.firstSession);
    EXPECT_EQ(PlayerData::IsGameUpdated(), launch.updated);
    EXPECT_EQ(PlayerData::PreviousVersion(), launch.previous);
    PlayerData::SaveManually();
  }
  EXPECT_EQ(PlayerData::AppVersion(), "1.1.0") << "a version that does not parse is not stored";
}

TEST_F(PlayerDataTest, NothingIsReadBeforeTheStoreIsOpen) {
  app.Launch();
  bool firstSession = true;
  EXPECT_FALSE(PlayerData::TryGetFirstSession(firstSession));
  // The variable started as true, so the failing call must have written false.
  EXPECT_FALSE(firstSession);
  EXPECT_THROW(PlayerData::FirstSession(), std::logic_error);
  EXPECT_EQ(PlayerData::Level(), 1U);
  PlayerData::SetLevel(3);
  EXPECT_FALSE(PlayerDataManager::Has("Level"));
  PlayerDataManager::Remove("Level");
  PlayerDataManager::Save();
  // Seven store calls above give five entries, so at least two of them say nothing.
  EXPECT_EQ(app.Logged().Take("Cofferly is null"), 5);
}

TEST_F(PlayerDataTest, AnUnreadableStoreStartsEmptyAndReportsTheFailure) {
  app.Launch();
  // Must be in place before `Initialize`, which looks under the identifier followed by
  // `_playerData`.
  Preferences::SetString(AppInfo::Current().identifier + "_playerData", "bm90IGEgc3RvcmU=");
  PlayerDataManager::Initialize();
  EXPECT_EQ(PlayerDataManager::Logger().Name(), "PlayerDataManager");
  EXPECT_EQ(app.Logged().Take("Error loading cofferly: CorruptedFile"), 1);
  EXPECT_EQ(PlayerData::Level(), 1U);
  bool firstSession = true;
  EXPECT_TRUE(PlayerData::TryGetFirstSession(firstSession));
  EXPECT_FALSE(firstSession) << "the version check was skipped";
}

TEST_F(PlayerDataTest, LevelsGoUpInTheStoreAndTheTimerLeavesPausesOut) {
  LaunchVersion("1.0.0");
  LevelUtility::LevelUp(/*sendEvent=*/false, /*autoSave=*/true);
  EXPECT_EQ(PlayerData::Level(), 2U);
  EXPECT_EQ(app.Logged().Take("Level is now 2"), 1);
  PlayerDataManager::Remove("Level");
  EXPECT_EQ(PlayerData::Level(), 1U);

  EXPECT_EQ(LevelUtility::StopLevelTimer(), 0);
  EXPECT_EQ(app.Logged().Take("Timer has not been started."), 1);
  LevelUtility::StartLevelTimer();
  app.RunFor(25);
  PauseStateManager::Paused().SetValue(true);
  app.RunFor(10);
  PauseStateManager::Paused().SetValue(false);
  app.RunFor(25);
  // 25 running, 10 paused and 25 running give 50, not 60.
  EXPECT_NEAR(LevelUtility::StopLevelTimer(), 50, 0.1);
  EXPECT_EQ(LevelUtility::StopLevelTimer(), 0) << "a stop without a new start";
}

}  // namespace
}  // namespace morvane::sdk
