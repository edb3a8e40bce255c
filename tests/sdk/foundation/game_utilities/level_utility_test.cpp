/*
 * Takes levels through LevelUtility in a fully started game: the analytics events they send,
 * levels built from a template, levels that are scenes of their own, and the version text.
 * LevelUtility holds one current level by address, so the unload has to finish before another
 * level can be loaded. Callbacks passed to load and unload are counted to show that they run once.
 */
#include "sdk/foundation/game_utilities/level_utility.h"

#include <gmock/gmock.h>

#include "engine/core/app_info.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "sdk/foundation/game_utilities/level_base.h"
#include "sdk/foundation/game_utilities/player_data_manager.h"
#include "sdk/foundation/game_utilities/version_text_manager.h"
#include "tests/game/support/game_test.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Levels on the real analytics, once the whole game has started.
class LevelUtilityTest : public game::GameTest {
 protected:
  LevelUtilityTest() {
    ResumeAt(2);
    WriteContent("util/probe_level.yaml", "LevelBehaviourBase: {}");
    WriteContent("scenes/ProbeScene.yaml", "{children: {Room: {}}}");
    // Added at the end, because the scene test finds it by the last index in the build order.
    app.setup.scenes.push_back("ProbeScene");
  }

  // The launch happens here and not in the constructor, so the content and the scene list prepared
  // there are complete.
  void SetUp() override {
    LaunchToLevel();
    PlayerDataManager::Initialize();
  }
};

TEST_F(LevelUtilityTest, LevelEventsGoToAdjustAndFirebaseWithTheirExtraParametersOnce) {
  // Extra parameters serve one event and are then dropped: the second level-up carries no "mode",
  // and the failure sent after the completion carries no "stars".
  LevelUtility::LevelUpExtraParameters() = EventParameters{{"mode", "story"}};
  LevelUtility::LevelUp(/*sendEvent=*/true, /*autoSave=*/false);
  LevelUtility::LevelUp(/*sendEvent=*/true, /*autoSave=*/false);
  LevelUtility::LevelCompleteExtraParameters() = EventParameters{{"stars", 3}};
  LevelUtility::SendLevelStartEvents(12);
  LevelUtility::SendLevelCompleteEvents(12);
  LevelUtility::SendLevelFailEvents(12);
  player.Wait(1);

  // Two level-ups ending at 3 mean that the count began at 1. The first one, from 1 to 2, is
  // therefore the one that sends level2_up.
  EXPECT_EQ(PlayerData::Level(), 3U);
  EXPECT_EQ(Journal("adjust", "level2_up").size(), 1);
  EXPECT_EQ(Journal("adjust", "level12_start").size(), 1);
  EXPECT_THAT(Journal("firebase", "level_up"),
              ElementsAre(testing::AllOf(HasSubstr(R"("level":2)"), HasSubstr(R"("mode":"story")")),
                          testing::Not(HasSubstr("mode"))));
  EXPECT_THAT(Journal("firebase", "level_start"), ElementsAre(HasSubstr(R"("level_name":"level12")")));
  EXPECT_THAT(
      Journal("firebase", "level_end"),
      ElementsAre(testing::AllOf(HasSubstr(R"("success":"True")"), HasSubstr(R"("stars":3)")),
                  testing::AllOf(HasSubstr(R"("success":"False")"), testing::Not(HasSubstr("stars")))));
}

TEST_F(LevelUtilityTest, ATemplateLevelIsLoadedWhenItsRootWakesAndOnlyOneAtATime) {
  TemplateLevelBase level;
  level._levelTemplate = Template("util/probe_level");
  int loaded = 0;
  int unloaded = 0;
  LevelUtility::LoadLevel(level, [&loaded] { ++loaded; });
  // No frame has run since LoadLevel, so a template level is complete by the time the call
  // returns.
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(level.BehaviourBase());
  EXPECT_EQ(LevelUtility::CurrentLevel(), &level);

  TemplateLevelBase other;
  // Refused because the first level is still current; the log entry is the only sign of it.
  LevelUtility::LoadLevel(other);
  EXPECT_EQ(app.Logged().Take("Current Level is not unloaded!"), 1);

  LevelUtility::UnloadCurrentLevel([&unloaded] { ++unloaded; });
  // Unlike loading, unloading needs the app to run for a moment before its callback comes.
  app.RunFor(0.1);
  EXPECT_EQ(unloaded, 1);
  EXPECT_EQ(LevelUtility::CurrentLevel(), nullptr);
  LevelUtility::UnloadCurrentLevel();
  EXPECT_EQ(app.Logged().Take("CurrentLevel is already null"), 1);

  // Destroyed by other means, it tells the kept callback but stays the current level.
  LevelUtility::LoadLevel(level);
  // Set directly on the level, because this time no unload call is made that could bring a
  // callback.
  level.UnLoaded = [&unloaded] { ++unloaded; };
  level.BehaviourBase()->Self().Destroy();
  app.RunFor(0.1);
  EXPECT_FALSE(level.BehaviourBase());
  EXPECT_EQ(unloaded, 2);
  // CurrentLevel() being set thus does not prove that the level's object still exists;
  // BehaviourBase() is already empty here.
  EXPECT_EQ(LevelUtility::CurrentLevel(), &level);
}

TEST_F(LevelUtilityTest, ASceneLevelLoadsBesideTheGameTellingItsProgressAndUnloadsAgain) {
  // The two passes differ only in whether the loaded scene becomes the active one. GameScene stays
  // loaded in both.
  for (const bool setActive : {false, true}) {
    SCOPED_TRACE(setActive);
    SceneLevelBase level;
    level._sceneIndex = static_cast<int>(Scenes::BuildOrder().size()) - 1;
    level._setAsActiveScene = setActive;
    std::vector<float> loading;
    SceneLevelBase::LevelLoadingProgress.Add([&loading](float progress) { loading.push_back(progress); });
    int loaded = 0;
    int unloaded = 0;
    bool toldLoading = false;
    LevelUtility::LoadLevel(level, [&loaded] { ++loaded; }, [&toldLoading] { toldLoading = true; });
    // The third argument is called before LoadLevel returns, while the load itself takes further
    // frames.
    EXPECT_TRUE(toldLoading);
    ASSERT_TRUE(app.RunUntil([&loaded] { return loaded > 0; }, 5));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Scenes::FindObject("Room"));
    EXPECT_TRUE(Scenes::IsLoaded("GameScene"));
    EXPECT_EQ(Scenes::ActiveName(), setActive ? "ProbeScene" : "GameScene");
    ASSERT_FALSE(loading.empty());
    EXPECT_GE(loading.back(), SceneOperation::kReadyProgress) << "activation waits until the load is ready";

    LevelUtility::UnloadCurrentLevel([&unloaded] { ++unloaded; });
    ASSERT_TRUE(app.RunUntil([&unloaded] { return unloaded > 0; }, 5));
    EXPECT_FALSE(Scenes::IsLoaded("ProbeScene"));
    EXPECT_EQ(LevelUtility::CurrentLevel(), nullptr);
    EXPECT_TRUE(Scenes::IsLoaded("GameScene"));
    // The event is static, but its listener refers to the loading vector of this pass, so it must
    // be gone before the vector is.
    SceneLevelBase::LevelLoadingProgress.Clear();
  }
}

TEST_F(LevelUtilityTest, TheVersionTextCarriesTheStartOfTheCommit) {
  const std::string version = "v" + AppInfo::Current().version;
  // Spawns a new text on each call, so the second one is built after the commit file exists.
  const auto shown = [this] {
    return Spawn("{RectTransform: {}, UiText: {}, VersionTextManager: {}}")->Get<UiText>()->GetText();
  };
  EXPECT_EQ(shown(), version);
  WriteContent("commit_hash", "0123456789abcdef0123456789abcdef01234567");
  // Seven characters of the commit follow the version after a dash. Without the file, the version
  // stands alone.
  EXPECT_EQ(shown(), version + "-0123456");
}

}  // namespace
}  // namespace morvane::sdk
