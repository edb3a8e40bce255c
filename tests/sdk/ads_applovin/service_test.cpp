#include "engine/core/app_info.h"
#include "sdk/ads_applovin/banner/banner_unit.h"
#include "sdk/ads_applovin/formats/interstitial_ads.h"
#include "sdk/ads_applovin/formats/rewarded_video_ads.h"
#include "tests/sdk/ads/ads_test.h"

namespace morvane::sdk {
namespace {

using ApplovinService = AdsTest;
using ApplovinThreads = AdsTest;

TEST_F(ApplovinService, StartsOnlyOnceConsentIsSettledAndPassesItOn) {
  region = Region::Eea;
  Start();
  // Asking for the start early must not get round the consent form: after 5 seconds the SDK has
  // still not been started. Only the answer to the form lets it go on, and the refusal is what the
  // SDK is told.
  ApplovinMediationService::Instance().Initialize();
  app.RunFor(5);
  EXPECT_EQ(max.script.Calls("start"), 0);

  Press("Refuse");
  ASSERT_TRUE(app.RunUntil([] { return ApplovinMediationService::Instance().Ready(); }));
  EXPECT_EQ(max.WhatItWasTold().hasUserConsent, false);
  EXPECT_EQ(amazon.settings.appId, "test-bidding-app");
}

TEST_F(ApplovinService, AFailedStartLeavesEveryFacadeDisabled) {
  max.script.Next("start", {.fails = true});
  LaunchUpToAds();
  Kestrane::Initialize();
  app.RunFor(1);
  EXPECT_EQ(Kestrane::State(), InitializationResult::FailedToInitialize);
  EXPECT_FALSE(Kestrane::Banner().Enabled() || Kestrane::RewardedVideo().Enabled());
  // Clears the lines of the first failure, so that those expected at the end come from the second
  // launch.
  app.Logged().Clear();

  // Now the configuration has no values. This failure is known as soon as Initialize returns,
  // without running a frame, whereas the SDK's own failure above needed time to arrive.
  WriteConfig("ApplovinMediationServiceConfig");
  LaunchUpToAds();
  Kestrane::Initialize();
  EXPECT_EQ(ApplovinMediationService::Instance().GetFailureReason(), FailureReason::InvalidConfig);
  ExpectLogged(
      {"Application ID is invalid!", "Service initialization failed.", "Initialization failed with"});
}

TEST_F(ApplovinService, TheFastUnitLoadsAloneUntilItAnswersOrTimesOut) {
  // The rewarded fast unit stays silent and the interstitial one answers after 3 seconds, so the
  // two formats leave the fast phase in different ways. The default interstitial waits for that
  // answer, while the default rewarded unit waits for a timeout that falls between 9.8 and 10.4
  // seconds.
  max.script.Always("load test-rewarded-fast", {.neverAnswers = true});
  LaunchUpToAds();
  Kestrane::Config().autoLoadInterstitialAfterInit = Kestrane::Config().autoLoadRewardedVideoAfterInit =
      false;
  Unit(kFastInterstitial).latency = 3;
  StartAds();

  app.RunFor(2.9);
  EXPECT_EQ(Loads(kInterstitial), 0);
  app.RunFor(6.9);
  EXPECT_EQ(Loads(kInterstitial), 1);
  EXPECT_EQ(Loads(kRewarded), 0);
  app.RunFor(0.6);
  EXPECT_EQ(Loads(kRewarded), 1);
}

TEST_F(ApplovinService, ShowsTheBestLoadedUnitAndForcesASwitchAfterAMinute) {
  LaunchUpToAds();
  StartUncapped();
  IAdFullScreen& ad = Kestrane::Interstitial();
  EXPECT_EQ(Watch(ad), kInterstitial);
  // The default unit is shown at about 0 and 57 seconds, and the fast one is forced in at about
  // 60. Showing the same unit again therefore does not restart the minute. After the forced switch
  // the default unit is back at the next show.
  app.RunFor(57);
  EXPECT_EQ(Watch(ad), kInterstitial);
  app.RunFor(3);
  EXPECT_EQ(Watch(ad), kFastInterstitial);
  app.RunFor(3);
  EXPECT_EQ(Watch(ad), kInterstitial);

  // The better unit is still loading its next ad.
  ASSERT_TRUE(ad.IsLoaded() && ad.IsLoading());
  EXPECT_EQ(Watch(ad), kFastInterstitial);
}

TEST_F(ApplovinService, BidsOnceForEachUnitThatTakesBidsAndLoadsWithoutOne) {
  // This slot's bid fails, so the rewarded unit must load with the error as its parameter instead
  // of the bid.
  amazon.script.Always("bid test-rewarded-slot", {.fails = true});
  LaunchUpToAds();
  StartUncapped();
  Watch(Kestrane::Interstitial(), "level_end");
  app.RunFor(3);

  auto told = max.WhatItWasTold();
  EXPECT_EQ(amazon.script.Calls("bid test-interstitial-slot"), 1);
  // Two loads against one bid: the reload after the show does not ask for another.
  EXPECT_EQ(Loads(kInterstitial), 2);
  EXPECT_EQ(told.parameters[kInterstitial]["amazon_ad_response"],
            "Local bid for a 320x480 video in slot 'test-interstitial-slot'");
  EXPECT_TRUE(told.parameters[kBanner].contains("amazon_ad_response"));
  EXPECT_FALSE(told.parameters[kFastInterstitial].contains("amazon_ad_response"));
  EXPECT_TRUE(told.parameters[kFastRewarded].contains("amazon_ad_error"));
  EXPECT_TRUE(Kestrane::RewardedVideo().IsLoaded());

  EXPECT_EQ(told.userId, platform::LocalAdjust::kDeviceId);
  EXPECT_EQ(told.parameters[kInterstitial]["placement"], "level_end");
  EXPECT_TRUE(told.parameters[kInterstitial]["custom_data"].starts_with(
      fmt::format(R"({{"app_version":"{}","device_model":")", AppInfo::Current().version)));
}

TEST_F(ApplovinService, SurvivesCallbacksBeforeTheFirstLoad) {
  LaunchUpToAds();
  StartUncapped();
  int loaded = 0;
  Kestrane::AppOpen().Loaded.Add([&] { ++loaded; });
  Kestrane::Mrec().Loaded.Add([&] { ++loaded; });
  Kestrane::Mrec().Show();

  for (const auto format : {platform::MaxFormat::AppOpen, platform::MaxFormat::Mrec}) {
    // Revenue comes before any loaded event and for a unit id that nobody requested, so the
    // handlers must not rely on data from an earlier load.
    max.Callbacks(format).revenuePaid.Raise("stray", {.revenue = 0.01});
    max.Callbacks(format).loaded.Raise("stray", {.format = "MREC"});
  }
  app.Step();
  EXPECT_EQ(loaded, 2);
}

TEST_F(ApplovinService, TheSingleUnitAdsServeTheSettingsIds) {
  LaunchUpToAds();
  // These ads are built without the service, so the test has to start the SDK itself before they
  // are initialized.
  max.SetSdkKey("key");
  max.InitializeSdk(nullptr);
  applovin::InterstitialAd interstitial;
  applovin::RewardedVideoAd video;
  applovin::BannerAd banner;
  for (IAd* ad : std::array<IAd*, 3>{&interstitial, &video, &banner}) {
    ad->Initialize();
    ad->Load();
  }
  app.RunFor(3);

  bool rewarded = false;
  video.Closed.Add([&](bool watched) { rewarded = watched; });
  banner.Show({});
  // The banner is not yet up when Show returns; it must be by the time both full-screen ads have
  // been closed.
  EXPECT_FALSE(max.IsOnScreen(kBanner));
  EXPECT_EQ(Watch(interstitial), kInterstitial);
  EXPECT_EQ(Watch(video), kRewarded);
  EXPECT_TRUE(rewarded);
  EXPECT_TRUE(max.IsOnScreen(kBanner));
}

TEST_F(ApplovinThreads, EveryEventReachesTheGameOnTheMainThread) {
  // The scripts are set before the launch, so that answers given during start-up already come from
  // another thread.
  max.script.Otherwise({.fromAnotherThread = true});
  amazon.script.Otherwise({.fromAnotherThread = true});
  prepare = [this] { adjust->script.Otherwise({.fromAnotherThread = true}); };
  LaunchUpToAds();

  std::set<std::thread::id> threads;
  // Takes whatever arguments an event carries and notes only the thread. The set has no lock, and
  // one event on a foreign thread would leave a second id in it and fail the last comparison.
  const auto note = [&threads](const auto&...) { threads.insert(std::this_thread::get_id()); };
  for (IAd* ad : std::array<IAd*, 5>{&Kestrane::Banner(), &Kestrane::Interstitial(),
                                     &Kestrane::RewardedVideo(), &Kestrane::AppOpen(), &Kestrane::Mrec()}) {
    ad->Loaded.Add(note);
    ad->Shown.Add(note);
    ad->RevenueDataObtained.Add(note);
  }
  bool rewarded = false;
  Kestrane::RewardedVideo().Closed.Add([&](bool watched) { rewarded = watched; });

  StartUncapped();
  EXPECT_EQ(Watch(Kestrane::Interstitial()), kInterstitial);
  EXPECT_EQ(Watch(Kestrane::RewardedVideo()), kRewarded);
  EXPECT_TRUE(rewarded);

  Kestrane::AppOpen().Load();
  Kestrane::Mrec().Load();
  ASSERT_TRUE(app.RunUntil([] { return Kestrane::AppOpen().IsLoaded() && Kestrane::Mrec().IsLoaded(); }, 5));
  EXPECT_EQ(Watch(Kestrane::AppOpen()), kAppOpen);
  Kestrane::Mrec().Show();
  app.RunFor(2);
  EXPECT_TRUE(max.IsOnScreen(kMrec));
  EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
}

}  // namespace
}  // namespace morvane::sdk
