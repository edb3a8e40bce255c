/*
 * Works the debug console as a tester would: it finds rows by category and name, presses their
 * buttons or sets their values, and checks the effect on preferences, scenes and the log. A launch
 * hook fills the console before the game starts, so a test has to launch before it asks for a row.
 * Small helpers for timed objects and the texture readout are tested here as well. The last test
 * goes through the rows of the SDK modules.
 */
#include "game/shell/debug/debug_options.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/console/debug_console.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "game/shell/debug/small_helpers.h"
#include "game/shell/map/map_manager.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using testing::ElementsAre;

// The game as `--console` starts it.
class DebugOptionsTest : public GameTest {
 protected:
  DebugOptionsTest() {
    ResumeAt(2);
    // Inserted at the front of the hooks, so that the console is ready before the others run.
    app.setup.hooks.insert(app.setup.hooks.begin(), {LoadStage::Earliest, [] {
                                                       DebugConsole::Initialize();
                                                       DebugOptions::AddToConsole();
                                                     }});
  }

  // Throws with the name and category of a missing row, which makes a renamed row easy to spot.
  static ConsoleRow Row(std::string_view category, std::string_view name) {
    const std::optional<ConsoleRow> row = DebugConsole::Find(category, name);
    if (!row) throw std::runtime_error(fmt::format("No row {} in {}", name, category));
    return *row;
  }
  static void Press(std::string_view category, std::string_view name) {
    // A row holds either an action or a value. Asking for the wrong kind makes std::get throw, so
    // the test fails and nothing is skipped in silence.
    std::get<ConsoleAction>(Row(category, name).content)();
  }
  static void Set(std::string_view category, std::string_view name, int value) {
    std::get<ConsoleValue<int>>(Row(category, name).content).set(value);
  }
  static int Shown(std::string_view category, std::string_view name) {
    return std::get<ConsoleValue<int>>(Row(category, name).content).get();
  }

  // Waits for the manager as well as the scene, as the scene alone does not show that the map is
  // running.
  bool MapOpens() {
    return app.RunUntil([] { return Scenes::IsLoaded("MapScene") && MapManager::Instance(); }, 10);
  }
};

TEST_F(DebugOptionsTest, TheLevelNumbersAreKeptWithinTheirRanges) {
  LaunchToLevel();
  constexpr const char* kLevel = "Change Last Played Level Number";
  constexpr const char* kSpecial = "Change Last Played Special Level Number";
  // Levels are held to 1 to 1000 and special levels to 1 to 25. Asking for 40 therefore gives
  // level 40 but special level 25, and 0 gives 1 for both.
  const struct {
    int asked, level, special;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {7, 7, 7}, {40, 40, 25}, {5000, 1000, 25}};
  EXPECT_EQ(Shown(kLevel, "SetToLevel"), 1);
  EXPECT_EQ(Shown(kSpecial, "SetToSpecialLevel"), 1);
  for (const auto& [asked, level, special] : cases) {
    SCOPED_TRACE(asked);
    Set(kLevel, "SetToLevel", asked);
    // The row keeps the number just as it was entered. The limits are applied when the button is
    // pressed.
    EXPECT_EQ(Shown(kLevel, "SetToLevel"), asked);
    Press(kLevel, "ChangeLastPlayedLevelNumber");
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), level);
    Set(kSpecial, "SetToSpecialLevel", asked);
    EXPECT_EQ(Shown(kSpecial, "SetToSpecialLevel"), asked);
    Press(kSpecial, "ChangeLastPlayedSpecialLevel");
    EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), special);
  }
}

TEST_F(DebugOptionsTest, UnlockingEveryLevelKeepsAHigherOneAndOpensTheMap) {
  LaunchToLevel();
  Press("Unlock All Level", "UnlockAllLevel");
  EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 250);
  EXPECT_TRUE(app.Logged().Contains("All Level unlocked!!!"));
  EXPECT_TRUE(MapOpens());

  // Unlocking raises the latest level to 250 but must not lower a player who is already beyond it.
  PlayerPrefsManager::SetLatestLevel(300);
  Press("Unlock All Level", "UnlockAllLevel");
  EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 300);
}

TEST_F(DebugOptionsTest, HintsAreGivenAndTakenAway) {
  LaunchToLevel();
  const int before = PlayerPrefsManager::PlayerHintCount();
  Press("1000 Hint", "Give1000Hint");
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), before + 1000);
  Press("Delete All Hint", "DeleteAllHint");
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 0);

  // Ten below the largest int, a plain addition of 1000 would overflow, which is undefined for
  // signed numbers. The sum has to stop at the maximum.
  PlayerPrefsManager::SetPlayerHintCount(std::numeric_limits<int>::max() - 10);
  Press("1000 Hint", "Give1000Hint");
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), std::numeric_limits<int>::max()) << "the gift stops there";
}

TEST_F(DebugOptionsTest, TheLevelListSwitchesAtOnce) {
  LaunchToLevel();
  LevelInitializer& levels = *LevelInitializer::Instance();
  // A copy taken before the switch, since the button replaces the list in the initializer.
  // GameLevels has to bring back exactly this order.
  const LevelOrder gameOrder = levels.activeOrderedLevels;
  Press("Just New Levels", "JustNewLevels");
  EXPECT_TRUE(MorvaneRoot::Instance()->isTestBuild);
  EXPECT_THAT(levels.activeOrderedLevels, ElementsAre(3, 9));
  ASSERT_TRUE(MapOpens());

  Press("Game Levels", "GameLevels");
  EXPECT_FALSE(MorvaneRoot::Instance()->isTestBuild);
  EXPECT_EQ(levels.activeOrderedLevels, gameOrder);
}

TEST_F(DebugOptionsTest, TheMapCanBeSeenWithItsIndicator) {
  LaunchToLevel();
  Press("See Map", "SeeMap");
  EXPECT_TRUE(PlayerPrefsManager::ShowIndicator());
  EXPECT_TRUE(MapOpens());
}

TEST_F(DebugOptionsTest, RatePromptAndPromotionCardCanBeTried) {
  LaunchToLevel();
  Press("Test Rate and Review", "TestRateReview");
  Press("Test Cross Promo", "OpenCrossPromo");
  // Gives the card a second on the screen before it is closed. The showing is counted once.
  app.RunFor(1);
  Press("Test Cross Promo", "CloseCrossPromo");
  EXPECT_TRUE(app.Logged().Contains("Level Rate Fired!!!"));
  EXPECT_TRUE(app.Logged().Contains("Cross Promo Closed!!!"));
  EXPECT_EQ(PlayerPrefsManager::ShowedCrossPromoCount(), 1);
}

TEST_F(DebugOptionsTest, TimedHelpersActivateAndDestroyInGameTime) {
  LaunchToLevel();
  const Ref<SceneObject> root = Spawn(R"(
    SceneObjectActivator:
      objectsToActivate: [{object: Soon, delay: 0.5}, {object: Later, delay: 2}, {object: Gone, delay: 1}]
    children:
      Soon: {active: false}
      Later: {active: false}
      Gone: {active: false}
      Brief: {DestroyObject: {destroyTime: 1.5}}
  )");
  // Destroyed before its delay of one second is over. The activator must pass over it and still
  // reach Later, which is due at two seconds.
  root->FindChild("Gone")->Destroy();
  // At 0.7 seconds just the 0.5 of Soon has passed. The next 1.5 bring the total to 2.2, beyond
  // both the 1.5 of Brief and the 2 of Later.
  app.RunFor(0.7);
  EXPECT_TRUE(root->FindChild("Soon")->ActiveSelf());
  EXPECT_FALSE(root->FindChild("Later")->ActiveSelf());
  EXPECT_TRUE(root->FindChild("Brief"));
  app.RunFor(1.5);
  EXPECT_TRUE(root->FindChild("Later")->ActiveSelf());
  EXPECT_FALSE(root->FindChild("Brief"));
}

TEST_F(DebugOptionsTest, TheTextureReadoutFollowsThePicturesInUseWhileItIsOn) {
  LaunchToLevel();
  const Ref<SceneObject> root = Spawn(R"(
    ProfilerForInGameStatics: {profilerText: Text}
    children: {Text: {UiText: {}}}
  )");
  const Ref<UiText> text = root->FindChild("Text")->Get<UiText>();
  app.RunFor(0.1);
  EXPECT_EQ(text->GetText(), ProfilerForInGameStatics::Readout(Texture::MemoryInUse()));
  // Once the component is off, the text written by hand must stay. If it were still updating, it
  // would replace the word within the next frames.
  root->Get<ProfilerForInGameStatics>()->SetEnabled(false);
  text->SetText("off");
  app.RunFor(0.1);
  EXPECT_EQ(text->GetText(), "off");
}

TEST(ProfilerForInGameStaticsTest, ReadsWholeMegabytes) {
  EXPECT_EQ(ProfilerForInGameStatics::Readout(0), "Texture Memory \t\t0 MB \n");
  // One byte short of three megabytes reads as 2, so the figure is rounded down.
  EXPECT_EQ(ProfilerForInGameStatics::Readout(3 * 1048576 - 1), "Texture Memory \t\t2 MB \n");
}

// Every row that the modules list: each value reads and takes itself back, and each button does its job
// without an error, once the module's options have been expanded.
TEST_F(DebugOptionsTest, EveryModulesRowsWork) {
  LaunchToLevel();
  app.RunFor(3);
  // A category without an Initialize row is taken to be the game's own and is skipped below. Its
  // buttons change progress and scenes, and the tests above cover them.
  const auto IsGames = [](const std::string& category) {
    return !DebugConsole::Find(category, "Initialize");
  };
  // Expanding is a pass of its own, so that the second pass goes through the categories with the
  // added rows in them.
  for (const ConsoleCategory& category : DebugConsole::Categories()) {
    if (const auto expand = DebugConsole::Find(category.name, "ExpandOptions"))
      std::get<ConsoleAction>(expand->content)();
  }
  int rows = 0;
  for (const ConsoleCategory& category : DebugConsole::Categories()) {
    if (IsGames(category.name)) continue;
    for (const ConsoleRow& row : category.rows) {
      SCOPED_TRACE(category.name + "/" + row.name);
      // Pressing this would fold the options away again while their rows are still being tried.
      if (row.name == "CollapseOptions") continue;
      std::visit(
          [](const auto& content) {
            // An action is called. A value that can be set is given what it already holds, which
            // tries both directions and leaves the setting as it was. A value without a setter is
            // just read.
            if constexpr (std::is_same_v<std::decay_t<decltype(content)>, ConsoleAction>) {
              content();
            } else if (content.set) {
              content.set(content.get());
            } else {
              content.get();
            }
          },
          row.content);
      // Gives what the row set off some time to run, so that an error shows up under this row's
      // trace and not under a later one.
      app.RunFor(0.2);
      ++rows;
    }
  }
  // Without a lower bound, the test would pass even if no module had listed a row.
  EXPECT_GT(rows, 100);
  app.RunFor(5);
  // A module that has started refuses to start again, and the app-open ad waits for its cap.
  EXPECT_GT(app.Logged().Take("Initialization already started or done!"), 0);
  app.Logged().Take("Can't show open ads");
}

}  // namespace
}  // namespace morvane::game
