/*
 * Wins a level, claims the reward through a rewarded video and compares the player's hint count
 * before and after. Skipping the video must leave the count alone, and watching one to its end
 * must add exactly one.
 */
#include "engine/ui/ui_probe.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/ads/kestrane.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using sdk::Kestrane;

// The claim page of a player past the first levels, whose claim costs a video.
class ClaimPageTest : public GameTest {
 protected:
  ClaimPageTest() {
    ResumeAt(3);
    AtLaunch([] {
      NimbrelRemoteEntries& entries = GameDataManager::Entries();
      entries.showNextButton = entries.showMap = false;
      entries.showClaimPage = true;
    });
  }

  bool VideoIsLoaded() {
    return player.WaitUntil([] { return Kestrane::RewardedVideo().IsLoaded(); }, 60);
  }
};

TEST_F(ClaimPageTest, TheClaimEarnsAHintOnlyForAVideoWatchedToItsEnd) {
  LaunchToLevel();
  player.WinLevel();
  const int hints = PlayerPrefsManager::PlayerHintCount();
  ASSERT_TRUE(VideoIsLoaded());
  player.Press("Claim");
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("SkipAd")); }, 10));
  player.Press("SkipAd");
  app.RunFor(4);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints);

  // The first video has been used up, so another has to load before the second claim.
  ASSERT_TRUE(VideoIsLoaded());
  player.Press("Claim");
  EXPECT_TRUE(player.WaitUntil([&] { return PlayerPrefsManager::PlayerHintCount() == hints + 1; }, 60));
  // Three more seconds would show a second grant arriving late.
  app.RunFor(3);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + 1);
}

}  // namespace
}  // namespace morvane::game
