/*
 * Plays the game with the local ad platform and checks when videos, interstitials, app-open ads
 * and banners come, and what holds them back. Remote values, config edits and launch hooks have to
 * be in place before the launch that is to use them. After that the tests act through player, or
 * through app where a popup must stay on the screen, and read the outcome from pressable controls,
 * the Kestrane state, the log and the steady clock.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/initialize_manager.h"
#include "platform/max/local_max.h"
#include "sdk/ads/kestrane.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using sdk::Kestrane;

// The game on its third level, with no distance kept between ads.
class AdsTest : public GameTest {
 protected:
  // The caps are set in a launch hook, so a test that launches several times gets them on each
  // launch. With caps above zero, the ads expected soon after start-up could be held back.
  AdsTest() {
    ResumeAt(2);
    AtLaunch([] {
      sdk::KestraneConfig& config = Kestrane::Config();
      config.firstInterstitialShowCap = config.interstitialShowCap = 0;
      config.firstAppOpenShowCap = config.appOpenShowCap = 0;
    });
  }

  // These two leave popups alone.
  bool Offers(std::string_view control, double limitSeconds = 10) {
    // Runs the app until the control can be pressed, and gives up at the limit. An expected false
    // therefore costs the whole limit: Offers("CloseAd", 3) proves that three seconds passed
    // without that button.
    return app.RunUntil([&] { return static_cast<bool>(FindPressable(control)); }, limitSeconds);
  }
  // Takes two seconds of app time, one without focus and one after its return. Nothing here closes
  // an ad that came up, so after a true result it may still be on the screen.
  bool ShowsAppOpenAdAfterAbsence() {
    app.SetFocus(false);
    app.RunFor(1);
    app.SetFocus(true);
    app.RunFor(1);
    return Kestrane::AppOpen().IsShowing();
  }

  static bool ShowsHint() { return static_cast<bool>(Scenes::FindObject("Hints/Hand")); }
};

TEST_F(AdsTest, WithoutHintsAVideoEarnsOneOnlyWhenWatchedToItsEnd) {
  LaunchToLevel();
  PlayerPrefsManager::SetPlayerHintCount(0);
  app.RunFor(3);
  player.Press("Hint");
  ASSERT_TRUE(Offers("SkipAd"));
  player.Press("SkipAd");
  app.RunFor(4);
  EXPECT_FALSE(ShowsHint());

  // This time SkipAd is not pressed. The hint that the video earns is spent at once on the hand,
  // which is why the count still reads 0.
  player.Press("Hint");
  EXPECT_TRUE(player.WaitUntil(ShowsHint, 10));
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 0);
}

TEST_F(AdsTest, TheRatePromptComesOnceAndThenTheInterstitialAndThenTheButton) {
  AtLaunch([] { GameDataManager::Entries().gameConfig.showRatePopupAfterLevel = 3; });
  LaunchToLevel();
  player.WinLevel();
  ASSERT_TRUE(Offers("AskLater"));
  // The prompt is still unanswered here, and the interstitial has to wait for the answer.
  EXPECT_FALSE(Offers("CloseAd", 3));
  player.Press("AskLater");
  ASSERT_TRUE(Offers("CloseAd"));
  EXPECT_FALSE(Scenes::FindObject("Buttons/Next"));
  player.ReachEndPage();

  // The setting is moved to the next level, so that the level number alone would allow another
  // prompt. Offers answers no popup, so a second prompt would hold back the ad and make the wait
  // below fail.
  GameDataManager::Entries().gameConfig.showRatePopupAfterLevel = 4;
  player.GoToNextLevel();
  player.WinLevel();
  EXPECT_TRUE(Offers("CloseAd")) << "the prompt does not come a second time in a run";
}

TEST_F(AdsTest, TheRatePromptHoldsAppOpenAdsBackForFiftySeconds) {
  AtLaunch([] { GameDataManager::Entries().gameConfig.showRatePopupAfterLevel = 3; });
  ServeRemoteValues(R"({"showAppOpenAd": true, "appOpenAdWaitDurationAtStart": 0})");
  LaunchToLevel();
  player.WinLevel();
  ASSERT_TRUE(Offers("AskLater"));
  const double promptAt = app.Clock().SteadySeconds();
  player.Press("AskLater");
  player.ReachEndPage();
  // Leaves room for the check that follows, which itself takes two seconds: begun before 40, it
  // ends well before 50.
  ASSERT_LT(app.Clock().SteadySeconds() - promptAt, 40);
  EXPECT_FALSE(ShowsAppOpenAdAfterAbsence());
  // Runs just the rest of the fifty seconds. If 30 have passed since the prompt, it runs 20 more,
  // and the two seconds of the next check then fall beyond the limit.
  app.RunFor(50 - (app.Clock().SteadySeconds() - promptAt));
  EXPECT_TRUE(ShowsAppOpenAdAfterAbsence());
}

TEST_F(AdsTest, AnAppOpenAdComesAtStartUpAndAfterAnAbsenceThatWasNotForAnAd) {
  ServeRemoteValues(R"({"showAppOpenAd": true})");
  app.Launch();
  ASSERT_TRUE(player.WaitUntil([] { return InitializeManager::Instance()->isInitialized; }, 20));
  EXPECT_TRUE(Offers("CloseAd"));
  player.ReachLevel();
  player.Wait(2);
  EXPECT_TRUE(ShowsAppOpenAdAfterAbsence());
  player.Wait(4);

  player.WinLevel();
  ASSERT_TRUE(app.RunUntil([] { return Kestrane::Interstitial().IsShowing(); }));
  // Focus is lost while an interstitial is showing, as when a player follows an ad out of the
  // game. Coming back from that must not bring an app-open ad on top, so after CloseAd no other ad
  // may appear for three seconds.
  app.SetFocus(false);
  app.RunFor(1.5);
  app.SetFocus(true);
  player.Press("CloseAd");
  EXPECT_FALSE(Offers("CloseAd", 3));

  // Owning the ad-free item stops app-open ads within the same run.
  sdk::Knapsor::AddItem(std::string(kAdFreeItem), 1);
  EXPECT_FALSE(ShowsAppOpenAdAfterAbsence());
}

TEST_F(AdsTest, ABannerThatFindsNoAdIsLoggedWithItsError) {
  // Both banner units get a fill of 0, so that neither can supply an ad. The colon in the search
  // text keeps test-banner from matching test-banner-fast.
  for (const std::string unit : {"test-banner-fast: {", "test-banner: {"})
    EditContent("Config/LocalMaxConfig.yaml", unit, unit + "fill: 0, ");
  LaunchToLevel();
  EXPECT_TRUE(app.RunUntil([this] { return app.Logged().Contains("bannerfailedToLoad"); }, 20));
  EXPECT_TRUE(app.Logged().Contains("BANNER test-banner-fast from '', eCPM 0 ???????ErrorDataObtained"));
  EXPECT_TRUE(app.Logged().Contains(fmt::format("{} ???????ErrorDataObtained", platform::LocalMax::kNoFill)));
  EXPECT_FALSE(app.Logged().Contains("??????? AdDataObtained"));
}

TEST_F(AdsTest, StartUpDoesNotWaitLongForAnAppOpenAd) {
  ServeRemoteValues(R"({"showAppOpenAd": true, "appOpenAdWaitDurationAtStart": 0.2})");
  app.Launch();
  ASSERT_TRUE(player.WaitUntil([] { return InitializeManager::Instance()->isInitialized; }, 20));
  EXPECT_FALSE(Offers("CloseAd"));
  // The ad arrived after the 0.2 seconds were over. It is kept loaded and is not shown late over
  // the game.
  EXPECT_TRUE(Kestrane::AppOpen().IsLoaded());
}

// However long the remote value, start-up waits for an ad that never loads no longer than it may, and not at
// all when the ads are off. A refused value leaves the last good one.
TEST_F(AdsTest, TheStartUpWaitForAnAppOpenAdEndsOnTheClock) {
  EditContent("Config/LocalMaxConfig.yaml", "test-app-open: {", "test-app-open: {fill: 0, ");
  // Measures the time from the moment isInitStarted falls back to false until isInitialized is
  // set. The flag has to be seen true first, because it may also be false before start-up begins,
  // and the second wait would then end at once.
  const auto waitAtStartUp = [this](std::string_view remote) {
    ServeRemoteValues(remote);
    app.Launch();
    const auto& manager = [] { return InitializeManager::Instance(); };
    EXPECT_TRUE(player.WaitUntil([&] { return manager()->isInitStarted; }, 60)) << remote;
    EXPECT_TRUE(player.WaitUntil([&] { return !manager()->isInitStarted; }, 60)) << remote;
    const double waitFrom = app.Clock().SteadySeconds();
    EXPECT_TRUE(player.WaitUntil([&] { return manager()->isInitialized; }, 60)) << remote;
    return app.Clock().SteadySeconds() - waitFrom;
  };
  // The order of the rows matters. The second asks for 3000000, above the ceiling of 10, and is
  // expected to wait 1.25 seconds because that is the last good value, left by the first row.
  const struct {
    std::string_view remote;
    double seconds;
    std::string_view logged;
  } cases[] = {
      {R"({"showAppOpenAd": true, "appOpenAdWaitDurationAtStart": 1.25})", 1.25, ""},
      {R"({"showAppOpenAd": true, "appOpenAdWaitDurationAtStart": 3000000})", 1.25,
       R"(The remote value of "appOpenAdWaitDurationAtStart" is above its ceiling of 10: 3000000)"},
      {R"({"showAppOpenAd": true, "appOpenAdWaitDurationAtStart": 5, "adsEnabled": false})", 0,
       "[Kestrane] Initialization failed with reason: Disabled"},
  };
  for (const auto& [remote, seconds, logged] : cases) {
    EXPECT_NEAR(waitAtStartUp(remote), seconds, 0.05) << remote;
    if (!logged.empty()) EXPECT_EQ(app.Logged().Take(logged), 1) << remote;
    app.Logged().Take("OnAppOpenAdLoadFailed");
    app.Logged().Take("No fill");
    app.Logged().Take("Couldn't update cache");
  }
}

}  // namespace
}  // namespace morvane::game
