#include <functional>
#include <limits>

#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/ads/kestrane.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using sdk::Kestrane;

constexpr int kMost = std::numeric_limits<int>::max();

bool IsShown(std::string_view path) {
  return static_cast<bool>(Scenes::FindObject(path));
}

bool ShowsText(std::string_view wanted) {
  return std::ranges::any_of(ShownTexts(), [wanted](const Ref<UiText>& text) {
    return text->GetText().find(wanted) != std::string::npos;
  });
}

// A damaged or edited save may hold a count at the largest int. The way of play that would take it past
// stays there, and the game goes on to the next level.
struct SavedCountCase {
  std::string_view name;
  std::string_view key;  // Saved as the largest int.
  int position;          // The saved place in the order.
  std::function<void(NimbrelRemoteEntries&)> change;
  // From a level in view to its won end page, making sure that the way was taken.
  std::function<void(playtest::Player&)> play;
};

void PrintTo(const SavedCountCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<SavedCountCase> SavedCountCases() {
  return {
      // Through the claim page and the map, which count from the level.
      {"LevelWon", "CurrentLevel", kMost,
       [](NimbrelRemoteEntries& entries) {
         entries.showNextButton = false;
         entries.showClaimPage = entries.showMap = true;
       },
       [](playtest::Player& player) { player.WinLevel(); }},
      {"HintClaimed", "PlayerHintCount", 3,
       [](NimbrelRemoteEntries& entries) {
         entries.showNextButton = entries.showMap = false;
         entries.showClaimPage = true;
       },
       [](playtest::Player& player) {
         player.WinLevel();
         ASSERT_TRUE(player.WaitUntil([] { return Kestrane::RewardedVideo().IsLoaded(); }, 60));
         Kestrane::RewardedImpressionCount.Set(kMost);
         player.Press("Claim");
         EXPECT_TRUE(player.WaitUntil([] { return IsShown("Hud/ClaimPage/Safe/Reward"); }, 60))
             << "the video was watched and the hint given";
         EXPECT_EQ(Kestrane::RewardedImpressionCount.Get(), kMost);
       }},
      {"SpecialLevelFinished", "FinishedSpecialLevelCount", 9,
       [](NimbrelRemoteEntries& entries) { entries.showSpecialLevelsAndroid = true; },
       [](playtest::Player& player) {
         player.answers.playsSpecialLevels = true;
         player.WinLevel();
         ASSERT_TRUE(player.WaitUntil([] { return LevelManager::CurrentLevel()->IsSpecial(); }, 20));
         player.ReachLevel();
         EXPECT_TRUE(ShowsText(std::to_string(kMost))) << "the special level's number";
         player.WinLevel();
       }},
      {"PromotionShown", "ShowedCrossPromoCount", 3,
       [](NimbrelRemoteEntries& entries) {
         entries.showCrossPromo = true;
         entries.crossPromoStartLevel = 1;
         entries.crossPromoFrequency = 1;
       },
       [](playtest::Player& player) {
         player.WinLevel();
         player.ReachEndPage();
         // The count's card, as the largest int has it: the small one.
         EXPECT_TRUE(IsShown("Hud/EndPage/Safe/Promos/Small"));
         EXPECT_FALSE(IsShown("Hud/EndPage/Safe/Promos/Big"));
       }},
  };
}

class SavedCountsTest : public GameTest, public testing::WithParamInterface<SavedCountCase> {};

TEST_P(SavedCountsTest, ACountAtTheLargestIntStaysThereAndPlayGoesOn) {
  const SavedCountCase& c = GetParam();
  AtLaunch([&c] {
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    entries.orderedLevels = entries.shuffledOrderedLevels = LevelOrder{3, 9, 10, 15, 16, 3, 9, 10, 15, 16};
    entries.allLevelOrders.clear();
    entries.showNotebook = entries.showCrossPromo = false;
    if (c.change) c.change(entries);
    if (!PlayerPrefsManager::IsFirstTime()) return;
    PlayerPrefsManager::SetIsFirstTime(false);
    PlayerPrefsManager::SetCurrentLevel(c.position);
    PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);
    PlayerPrefsManager::SetSessionCount(kMost);
    Preferences::SetInt(c.key, kMost);
  });
  LaunchToLevel();
  c.play(player);
  EXPECT_EQ(Preferences::GetInt(c.key), kMost);
  EXPECT_TRUE(player.GoOn());
  EXPECT_EQ(Preferences::GetInt(c.key), kMost);
  EXPECT_EQ(PlayerPrefsManager::SessionCount(), kMost) << "a start-up was completed at the largest count";

  // What was saved reads back, and the next launch plays too.
  app.Launch();
  EXPECT_TRUE(player.ReachLevel());
  EXPECT_EQ(Preferences::GetInt(c.key), kMost);
  if (c.key == "CurrentLevel") {
    EXPECT_EQ(PlayerPrefsManager::LatestLevel(), kMost);
    EXPECT_TRUE(ShowsText(std::to_string(kMost))) << "the level's number";
  }
}

INSTANTIATE_TEST_SUITE_P(EachWay, SavedCountsTest, testing::ValuesIn(SavedCountCases()),
                         [](const testing::TestParamInfo<SavedCountCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace morvane::game
