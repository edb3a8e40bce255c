/*
 * Follows a rewarded video from the button that opens it to the hint it earns, on the claim page
 * and on the Hint button. Each test waits until a video is loaded before pressing, because loading
 * takes its own time, and then reads the hint count from the preferences.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/ads/kestrane.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using sdk::Kestrane;

// What the HUD's videos earn a player who is past the first levels.
class RewardedVideosTest : public GameTest {
 protected:
  RewardedVideosTest() { ResumeAt(3); }

  bool VideoIsLoaded() {
    return player.WaitUntil([] { return Kestrane::RewardedVideo().IsLoaded(); }, 60);
  }

  // Stops as soon as the count matches, so a hint given twice needs a later look at the count.
  bool EarnsHints(int hints) {
    return player.WaitUntil([hints] { return PlayerPrefsManager::PlayerHintCount() == hints; }, 60);
  }
};

TEST_F(RewardedVideosTest, TheClaimEarnsAHintOnlyForAVideoWatchedToItsEnd) {
  AtLaunch([] {
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    // Without the Next button and the map, the won level leads to the claim page.
    entries.showNextButton = entries.showMap = false;
    entries.showClaimPage = true;
  });
  LaunchToLevel();
  player.WinLevel();
  // Read after the win, so that the comparisons below measure the video alone.
  const int hints = PlayerPrefsManager::PlayerHintCount();
  ASSERT_TRUE(VideoIsLoaded());
  player.Press("Claim");
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("SkipAd")); }, 10));
  // The way out looks like one, and says what it costs.
  EXPECT_EQ(Scenes::FindObject("SkipAd/Icon")->Get<UiImage>()->image.Name(), "ui/icon_close");
  EXPECT_TRUE(std::ranges::any_of(ShownTexts(), [](const Ref<UiText>& text) {
    return text->GetText().find("no reward") != std::string::npos;
  }));
  player.Press("SkipAd");
  // Time for a late reward to arrive, which would break the next check.
  app.RunFor(4);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints);

  ASSERT_TRUE(VideoIsLoaded());
  player.Press("Claim");
  EXPECT_TRUE(EarnsHints(hints + 1));
  app.RunFor(3);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + 1);

  // Once on a page: the button that would show another video is spent.
  ASSERT_TRUE(VideoIsLoaded());
  // A video is ready, so the refusal comes from the button itself.
  EXPECT_FALSE(player.hand.TryPress("Claim"));
  app.RunFor(10);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + 1);
}

TEST_F(RewardedVideosTest, AHintVideoAlsoStoresAHintForTheOwnerOfTheDailyHints) {
  LaunchToLevel();
  sdk::Knapsor::AddItem(std::string(kDailyHintsItem), 1);
  app.RunFor(1);
  // With no hint in hand, the button has to go through a video.
  PlayerPrefsManager::SetPlayerHintCount(0);
  ASSERT_TRUE(VideoIsLoaded());
  player.Press("Hint");
  EXPECT_TRUE(player.WaitUntil([] { return static_cast<bool>(Scenes::FindObject("Hints/Hand")); }, 60));
  // The video pays for the tip on show, and owning the item adds one hint to the store, 0 to 1.
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 1);
}

}  // namespace
}  // namespace morvane::game
