/*
 * Checks which events reach Firebase and Adjust as levels are shown, hinted and won. The fixture
 * writes its own list of Adjust events before the launch, and the tests then compare the journals
 * of the two services. Firebase entries are matched by their JSON text, so the order of the keys
 * counts too.
 */
#include <gmock/gmock.h>

#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/analytics/event_names.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public GameTest {
 protected:
  AnalyticsTest() {
    WriteContent("Config/ActiveAdjustEventsList.yaml", R"(
asset: ActiveAdjustEventsList
eventsList: [level2_start, level2_hint, level3_hint, level3_complete, level5_start, level5_complete]
)");
  }

  // The stock is set to one, so that the press uses a hint in hand and does not depend on a video.
  // Afterwards the player is on the next level.
  void WinWithHint() {
    PlayerPrefsManager::SetPlayerHintCount(1);
    player.Press("Hint");
    player.WinLevel();
    player.GoToNextLevel();
  }

  // Asks for the names level by level and repeats a name for each time it was sent. The result
  // shows what was sent and how often, but not in which order.
  std::vector<std::string> SentToAdjust() const {
    std::vector<std::string> names;
    for (int level = 1; level <= 6; ++level) {
      for (const std::string& name :
           {EventNames::LevelStart(level), EventNames::LevelHint(level), EventNames::LevelComplete(level)}) {
        names.insert(names.end(), Journal("adjust", name).size(), name);
      }
    }
    return names;
  }
};

TEST_F(AnalyticsTest, FirebaseHearsOfEveryLevelAndAdjustOfThoseListed) {
  ResumeAt(1);
  LaunchToLevel();
  WinWithHint();
  WinWithHint();

  // Three levels are shown but two are won, because the second win leads on to a third level.
  // LevelOrder counts from 0, so order 1 here is level2 in the Adjust names.
  EXPECT_THAT(Journal("firebase", "LevelShow"),
              ElementsAre(HasSubstr(R"({"LevelID":"9","LevelOrder":"1","LevelType":"Normal"})"),
                          HasSubstr(R"("LevelID":"10")"), HasSubstr(R"("LevelID":"15")")));
  const auto bothLevels = ElementsAre(HasSubstr(R"({"LevelOrder":"1","LevelID":"9","LevelType":"Normal"})"),
                                      HasSubstr(R"("LevelID":"10")"));
  EXPECT_THAT(Journal("firebase", "LevelComplete"), bothLevels);
  EXPECT_THAT(Journal("firebase", "HintUse"), bothLevels);
  EXPECT_THAT(SentToAdjust(), ElementsAre("level2_start", "level3_hint", "level3_complete"));
}

TEST_F(AnalyticsTest, TheLastLevelIsKeptFromAdjustAndNothingIsSentAfterIt) {
  // The fifth level is the last one here. The fixture lists level5_start and level5_complete, so
  // the empty Adjust result comes from the level being last and not from the list.
  ResumeAt(4);
  LaunchToLevel();
  WinWithHint();
  ASSERT_TRUE(PlayerPrefsManager::IsGameCompleted());
  // Playing on after the end adds nothing: the Firebase journals below hold one entry per event.
  WinWithHint();

  for (const char* event : {"LevelShow", "HintUse", "LevelComplete"}) {
    EXPECT_THAT(Journal("firebase", event), ElementsAre(HasSubstr(R"("LevelID":"16")"))) << event;
  }
  EXPECT_THAT(SentToAdjust(), IsEmpty());
}

}  // namespace
}  // namespace morvane::game
