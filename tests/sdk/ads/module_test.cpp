#include "engine/console/debug_console.h"
#include "sdk/ads/dummy/dummy_mediation_service.h"
#include "sdk/ads/kestrane_debugger.h"
#include "sdk/ads/kestrane_fullscreen_ad_wrapper.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "tests/sdk/ads/ads_test.h"

namespace morvane::sdk {
namespace {

using AdsModule = AdsTest;

TEST_F(AdsModule, BacksOffWithOneRetryHoweverManyUnitsFail) {
  LaunchUpToAds();
  for (const char* unit : {kFastInterstitial, kInterstitial}) Unit(unit) = {.fill = 0};
  SetRemote("_enableAndroidExtraBannerFeatures", "false");
  StartAds();

  app.RunFor(1);
  // Each round begins about a second after the last load. For a wait of 8, 6.5 seconds pass
  // without a load, which reaches 7.5, and the retry must then come within 1.2 seconds. The extra
  // second after it shows that two failing units still cause a single retry. The wait doubles up
  // to 64 and stays there.
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
    const int before = Loads(kInterstitial);
    app.RunFor(wait - 1.5);
    EXPECT_EQ(Loads(kInterstitial), before) << wait;
    ASSERT_TRUE(app.RunUntil([&] { return Loads(kInterstitial) > before; }, 1.2)) << wait;
    app.RunFor(1);
    EXPECT_EQ(Loads(kInterstitial), before + 1) << wait;
  }
  // With a fill of 0 no load succeeds, so the failures must equal the loads of both units.
  ExpectFailures(Loads(kFastInterstitial) + Loads(kInterstitial));

  Unit(kInterstitial).fill = Unit(kFastInterstitial).fill = 1;
  // A load that succeeds must bring the retry counter back to 0, or the next failure would start
  // with a long wait.
  Kestrane::Interstitial().Load();
  app.RunFor(0.5);
  EXPECT_EQ(Kestrane::Interstitial().RetryAttempt(), 0);
}

TEST_F(AdsModule, WaitsOfflineAndReloadsWhatIsMissingOnReconnection) {
  LaunchUpToAds();
  StartUncapped();
  SetOnline(false);
  // Two shows use up both rewarded units while nothing can be loaded in their place.
  Watch(Kestrane::RewardedVideo());
  Watch(Kestrane::RewardedVideo());
  app.RunFor(10);
  EXPECT_FALSE(Kestrane::RewardedVideo().IsLoaded());
  // Being offline must not count as a failed attempt, so no long wait is left over when the
  // connection returns.
  EXPECT_EQ(Kestrane::RewardedVideo().RetryAttempt(), 0);
  ExpectFailures(3);

  SetOnline(true);
  app.RunFor(3);
  EXPECT_TRUE(Kestrane::RewardedVideo().IsLoaded());
  EXPECT_TRUE(Kestrane::AppOpen().IsLoaded());
  EXPECT_TRUE(Kestrane::Mrec().IsLoaded());
  // The interstitial was never shown, so it is still loaded and reconnection must not load it a
  // second time.
  EXPECT_EQ(Loads(kInterstitial), 1);
}

TEST_F(AdsModule, TheShippedCapsHoldAcrossARelaunch) {
  const auto refused = [this] {
    // A refusal needs both signs: exactly one new log line, and no ad on the screen a moment
    // later.
    Kestrane::Interstitial().Show();
    app.RunFor(0.2);
    return app.Logged().Take("Won't show interstitial") == 1 && !Kestrane::Interstitial().IsShowing();
  };
  LaunchUpToAds();
  StartAds();
  // The first show is refused after about 170 seconds and allowed after about 181, which brackets
  // the cap for a first session.
  app.RunFor(170);
  EXPECT_TRUE(refused());
  app.RunFor(11);
  EXPECT_EQ(Watch(Kestrane::Interstitial()), kInterstitial);
  app.RunFor(100);

  LaunchUpToAds();
  StartAds();
  EXPECT_FALSE(Kestrane::FirstSession.Get());
  EXPECT_EQ(Kestrane::InterstitialImpressionCount.Get(), 1);
  // About 100 seconds have passed since the interstitial, so 79 left means that a wait of roughly
  // 180 seconds went on counting through the relaunch instead of starting again.
  EXPECT_NEAR(Kestrane::Interstitial().Cooldown(), 79, 2);
  EXPECT_TRUE(refused());

  // A rewarded video puts the next interstitial off, but never brings it forward.
  app.RunFor(3);
  // About 76 seconds are left at this point and the video raises them to 90. With its cap cut to
  // 10, the second video must leave the longer wait as it is, hence more than 80.
  Watch(Kestrane::RewardedVideo());
  EXPECT_NEAR(Kestrane::Interstitial().Cooldown(), 90, 1);
  Kestrane::Config().rewardedVideoInterstitialCap = 10;
  Watch(Kestrane::RewardedVideo());
  EXPECT_GT(Kestrane::Interstitial().Cooldown(), 80);
}

TEST_F(AdsModule, ARewardedRequestEndsInOneOfItsCallbacks) {
  LaunchUpToAds();
  StartUncapped();
  Words heard;
  RewardedVideoAd& video = Kestrane::RewardedVideo();
  video.Closed.Add([&](bool watched) { heard.emplace_back(watched ? "closed true" : "closed false"); });
  video.FailedToShow.Add([&] { heard.emplace_back("failed"); });
  const auto show = [&](double seconds) {
    heard.clear();
    // The request's own callbacks and the ad's events write to the same list, so the comparisons
    // below also fix their order: the request hears its result before Closed or FailedToShow is
    // raised.
    video.Show([&] { heard.emplace_back("watched"); }, [&] { heard.emplace_back("aborted"); });
    app.RunFor(seconds);
  };

  // After 5.5 seconds the video counts as watched; the 2 seconds further down are too few, and
  // skipping it aborts the request.
  show(5.5);
  EXPECT_FALSE(Kestrane::Banner().IsShowing());
  Press("CloseAd");
  EXPECT_EQ(heard, (Words{"watched", "closed true"}));
  EXPECT_TRUE(Kestrane::Banner().IsShowing());

  show(2);
  Press("SkipAd");
  EXPECT_EQ(heard, (Words{"aborted", "closed false"}));

  // Both units must fail to display, since either of them could be the one picked.
  Unit(kRewarded).displayFailure = Unit(kFastRewarded).displayFailure = 1;
  show(0.5);
  EXPECT_EQ(heard, (Words{"aborted", "failed"}));
  ExpectFailures(1);
}

TEST_F(AdsModule, TheAdFreeItemLeavesOnlyRewardedVideos) {
  LaunchUpToAds();
  StartUncapped();
  // The banner must be up beforehand, or its absence further down would prove nothing about the
  // item.
  ASSERT_TRUE(max.IsOnScreen(kFastBanner));
  Knapsor::AddItem(kAdFree, 1);
  EXPECT_EQ(Watch(Kestrane::Interstitial()), "no ad");
  EXPECT_EQ(Watch(Kestrane::RewardedVideo()), kRewarded);
  EXPECT_FALSE(max.IsOnScreen(kFastBanner) || max.IsOnScreen(kBanner));

  LaunchUpToAds();
  StartUncapped();
  EXPECT_EQ(Loads(kFastBanner), 1);
  EXPECT_TRUE(Kestrane::RewardedVideo().IsLoaded());
  Knapsor::RemoveItem(kAdFree, 1);
  EXPECT_FALSE(Kestrane::NoAds());
}

TEST_F(AdsModule, EachFormatRefusesInItsOwnWords) {
  struct Refusal {
    const char* line;
    std::function<void()> request;
  };
  const auto expect = [this](const std::vector<Refusal>& refusals) {
    for (const auto& [line, request] : refusals) {
      // Drops earlier copies of the line, so that the single one found afterwards must come from
      // this request.
      app.Logged().Take(line);
      request();
      EXPECT_EQ(app.Logged().Take(line), 1) << line;
    }
  };
  LaunchUpToAds();
  StartUncapped();
  BannerAd& banner = Kestrane::Banner();
  MrecAd& mrec = Kestrane::Mrec();
  expect({{"Banner is already loaded", [&] { banner.Load(); }},
          {"Banner is already showing", [&] { banner.Show(); }},
          {"Interstitial is already loaded", [] { Kestrane::Interstitial().Load(); }},
          {"Rewarded Video is already loaded", [] { Kestrane::RewardedVideo().Load(); }},
          {"Mrec is already hidden", [&] { mrec.Hide(); }}});

  // The item alone destroys the banner and the Mrec, which is why an explicit Destroy finds
  // nothing left to do.
  Knapsor::AddItem(kAdFree, 1);
  expect({{"Banner is already destroyed", [&] { banner.Destroy(); }},
          {"Mrec is already destroyed", [&] { mrec.Destroy(); }},
          {"Banner is disabled", [&] { banner.Show(); }},
          {"Interstitial is disabled", [] { Kestrane::Interstitial().Show(); }},
          {"App open is disabled", [] { Kestrane::AppOpen().Load(); }},
          {"Mrec is disabled", [&] { mrec.Load(); }}});
}

TEST_F(AdsModule, TheWrapperSwapsInInterstitialsTwiceAndFailsWhatTheyRefuse) {
  LaunchUpToAds();
  Unit(kInterstitial).revenue = Unit(kFastInterstitial).revenue = 0.05;
  StartUncapped();
  Words outcomes;
  const auto request = [&] {
    KestraneFullscreenAdWrapper::ShowFullscreenAd([&] { outcomes.emplace_back("granted"); },
                                                  [&] { outcomes.emplace_back("failed"); });
  };

  // The first two requests are served by interstitials and the third by a rewarded video, yet all
  // three are granted. Six seconds are enough for the video to count as watched before it is
  // closed, and only the two swaps leave an ad_format_repurpose event.
  for (const bool byInterstitial : {true, true, false}) {
    request();
    app.RunFor(6);
    EXPECT_EQ(Kestrane::Interstitial().IsShowing(), byInterstitial);
    Press("CloseAd");
  }
  EXPECT_EQ(outcomes, Words(3, "granted"));
  EXPECT_EQ(Journal("firebase", "ad_format_repurpose").size(), 2);

  outcomes.clear();
  Kestrane::Interstitial().Show();
  app.RunFor(2);
  // An interstitial is already on the screen, so this request must fail within the call. Closing
  // that interstitial belongs to the earlier Show and must not call either callback again.
  request();
  EXPECT_EQ(outcomes, Words{"failed"});
  Press("CloseAd");
  EXPECT_EQ(outcomes, Words{"failed"});
}

TEST_F(AdsModule, ThePanelShowsTheRecordsAndPassesItsTag) {
  LaunchUpToAds();
  ShowDebugRows();
  Unit(kInterstitial) = {.revenue = 0.25};
  StartUncapped();
  Kestrane::Debugger().ExpandOptions();
  // A missing row throws at value(), and a row of another kind throws at std::get, so a renamed or
  // retyped row fails the test.
  const auto row = [](const char* name) { return DebugConsole::Find("Kestrane", name).value().content; };
  const auto text = [&](const char* name) { return std::get<ConsoleValue<std::string>>(row(name)); };

  EXPECT_TRUE(std::get<ConsoleValue<bool>>(row("ApplovinMediationService")).get());
  EXPECT_EQ(text("AppOpenEcpmEventThresholds").get(), "100,500,1000");
  EXPECT_EQ(text("BannerCumulativeRevenueEventThresholds").get(), "50,100,200,300,500");
  EXPECT_GT(std::stod(text("BannerLoadingDuration").get()), 0);  // Though the view goes on to its next ad.
  EXPECT_FALSE(
      std::get<ConsoleValue<bool>>(row("IsCapped")).get());  // The app-open ad's rows have no prefix.
  EXPECT_EQ(text("InterstitialEcpm").get(), "");
  text("TestTag").set("panel");
  std::get<ConsoleAction>(row("InterstitialShow"))();
  app.RunFor(1);
  EXPECT_EQ(max.WhatItWasTold().parameters[kInterstitial]["placement"], "panel");
  // One impression that pays 0.25 dollars gives 0.25 x 1000 = 250 dollars per thousand
  // impressions. The row was empty until an interstitial had been shown.
  EXPECT_EQ(text("InterstitialEcpmInDollar").get(), "250");
}

TEST_F(AdsModule, RunsOnTheDummyServiceWhichKeepsNoRecords) {
  // The delay of 0 and the forced failure apply to interstitials only, which leaves the rewarded
  // video as the wrapper's way out below.
  WriteConfig("DummyMediationServiceConfig", "LoadInterstitialSuccessfully: false\nLoadInterstitialDelay: 0");
  prepare = DummyMediationService::OnLoad;
  LaunchUpToAds();
  StartUncapped();
  EXPECT_EQ(Kestrane::ServiceName(), "DummyMediationService");
  EXPECT_TRUE(Kestrane::Banner().IsShowing());
  EXPECT_FALSE(Kestrane::Mrec().Enabled());
  EXPECT_EQ(app.Logged().Take("Dummy Interstitial Load Failed"), 2);

  bool granted = false;
  // No frame runs between the request and the checks, so the dummy video must be shown, closed and
  // granted within this call. The banner must be showing again straight afterwards.
  KestraneFullscreenAdWrapper::ShowFullscreenAd([&] { granted = true; }, nullptr);
  EXPECT_TRUE(granted);
  EXPECT_EQ(app.Logged().Take("Dummy Rewarded Video Shown"), 1);
  EXPECT_EQ(app.Logged().Take("Dummy Rewarded Video Closed"), 1);
  EXPECT_TRUE(Kestrane::Banner().IsShowing());

  Knapsor::AddItem(kAdFree, 1);
  EXPECT_TRUE(Kestrane::Banner().IsDestroyed());
  EXPECT_FALSE(Kestrane::Banner().IsShowing());
  EXPECT_EQ(app.Logged().Take("Dummy Banner is destroyed"), 1);
}

}  // namespace
}  // namespace morvane::sdk
