/*
 * Drives Kestrane's ad units through showing, clicking, refusal and closing, and reads the result
 * from the units' events, the elements the test ads put on the screen, and the impression count.
 * LaunchUpToAds comes first in each test and the ads start only afterwards, so remote values and
 * config changed in between are in place by then.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "tests/sdk/ads/ads_test.h"

namespace morvane::sdk {
namespace {

using TestAds = AdsTest;

TEST_F(TestAds, AFullScreenAdTakesAllInputAndOutlastsASceneLoad) {
  WriteContent("scenes/First.yaml", "children: {}");
  WriteContent("scenes/Second.yaml",
               "children: {Hud: {extends: ui/screen, children: {Next: {extends: ui/button}}}}");
  app.setup.scenes = {"First", "Second"};
  LaunchUpToAds();
  StartUncapped();
  int backPresses = 0;
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid.Add([&](const std::string&) { ++backPresses; });
  int clicks = 0;
  Kestrane::Interstitial().Clicked.Add([&] { ++clicks; });

  Kestrane::Interstitial().Show();
  // Next is created after the ad appeared, so failing to reach it below shows that the ad also
  // covers UI from a later scene.
  Scenes::Load("Second");
  app.RunFor(0.5);
  PressBackKey();
  EXPECT_TRUE(Kestrane::Interstitial().IsShowing());
  EXPECT_TRUE(Shows("Test ad"));
  // Half a second in there is no close button yet, and the back press did nothing. The one half a
  // second later closes the ad.
  EXPECT_FALSE(FindPressable("Next") || FindPressable("CloseAd"));
  // Both units hear the click, but only the one on the screen passes it on.
  Press("TestAd/Product");
  EXPECT_EQ(clicks, 1);

  app.RunFor(0.5);
  PressBackKey();
  app.RunFor(0.2);
  EXPECT_FALSE(Kestrane::Interstitial().IsShowing());
  // The ad swallowed both presses so far; only the third, made with the ad gone, reaches the
  // listener.
  EXPECT_EQ(backPresses, 0);
  EXPECT_TRUE(FindPressable("Next"));
  EXPECT_TRUE(max.IsOnScreen(kFastBanner) || max.IsOnScreen(kBanner));
  PressBackKey();
  EXPECT_EQ(backPresses, 1);
}

TEST_F(TestAds, AShowThatCannotHappenFails) {
  LaunchUpToAds();
  StartUncapped();
  int failures = 0;
  Kestrane::AppOpen().FailedToShow.Add([&] { ++failures; });

  Kestrane::AppOpen().Show();  // Nothing is loaded.
  app.RunFor(1);
  ASSERT_TRUE(Kestrane::AppOpen().IsLoaded());
  Kestrane::Interstitial().Show();
  Kestrane::AppOpen().Show();  // The screen is taken.
  app.RunFor(1.5);
  EXPECT_EQ(failures, 2);
  ExpectFailures(2);

  Press("CloseAd");
  EXPECT_EQ(Watch(Kestrane::AppOpen()), kAppOpen);
}

TEST_F(TestAds, ABannerReportsClicksAndPaysOnceForEachNewAd) {
  LaunchUpToAds();
  SetRemote("_enableAndroidExtraBannerFeatures", "false");
  StartUncapped();
  int clicks = 0;
  Kestrane::Banner().Clicked.Add([&] { ++clicks; });
  Press("TestBanner/Frame");
  EXPECT_EQ(clicks, 1);

  Kestrane::Banner().Hide();
  Kestrane::Banner().Show();
  app.RunFor(20);
  // Hiding and showing again brings no new ad, so the count stays at 1 through these 20 seconds.
  // The second impression falls within the next 12.
  EXPECT_EQ(Kestrane::BannerImpressionCount.Get(), 1);
  app.RunFor(12);
  EXPECT_EQ(Kestrane::BannerImpressionCount.Get(), 2);
}

TEST_F(TestAds, ATestersDeviceOpensTheDebuggerPage) {
  LaunchUpToAds();
  Kestrane::Config().testDeviceIds = {android.abilities.advertisingId};
  Kestrane::Config().openMediationDebuggerOnTestDevices = true;
  StartAds();
  EXPECT_TRUE(max.WhatItWasTold().creativeDebugger);
  EXPECT_TRUE(Shows(kFastRewarded));
  Press("CloseDebugger");
  EXPECT_FALSE(Shows("Mediation"));
}

}  // namespace
}  // namespace morvane::sdk
