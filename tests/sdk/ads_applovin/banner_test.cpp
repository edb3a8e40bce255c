#include "engine/graphics/screen.h"
#include "sdk/ads_applovin/banner/banner_unit.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "tests/sdk/ads/ads_test.h"

namespace morvane::sdk {
namespace {

class ApplovinBanner : public AdsTest {
 protected:
  ApplovinBanner() { LaunchUpToAds(); }

  std::string OnScreen() const {
    // Tells "both" apart, so that a switch which forgets to hide the old banner fails the
    // comparison.
    if (max.IsOnScreen(kFastBanner)) return max.IsOnScreen(kBanner) ? "both" : kFastBanner;
    return max.IsOnScreen(kBanner) ? kBanner : "none";
  }
};

TEST_F(ApplovinBanner, TheFastUnitGoesFirstAndThenTheRotationTakesTurns) {
  Unit(kFastBanner).latency = 2;
  StartAds();
  // Three requests made during the fast phase must end in a single load once it is over.
  for (int i = 0; i < 3; ++i) Kestrane::Mrec().Load();
  app.RunFor(1.9);
  EXPECT_EQ(Loads(kBanner) + Loads(kMrec), 0);

  ASSERT_TRUE(app.RunUntil([&] { return OnScreen() == kFastBanner; }, 1));
  app.RunFor(1);
  EXPECT_EQ(Loads(kMrec), 1);

  // The polls fall at 5, 15, 25... seconds. The default unit pays better, but must make way in the end.
  SetRemote("bannerForceSwitchInterval", "19");
  Words seen;
  // The looks fall about 4.5, 5.5, 15.5, 25.5 and 35.5 seconds after the fast banner appeared. The
  // default unit takes over at 5, has held for only 10 seconds at 15, is forced out after 20 at 25
  // because the limit is 19, and wins again at 35.
  for (const double seconds : {3.5, 1.0, 10.0, 10.0, 10.0}) {
    app.RunFor(seconds);
    seen.push_back(OnScreen());
  }
  EXPECT_EQ(seen, (Words{kFastBanner, kBanner, kBanner, kFastBanner, kBanner}));

  Kestrane::Banner().Hide();
  app.RunFor(60);
  EXPECT_EQ(OnScreen(), "none");
}

TEST_F(ApplovinBanner, AFastUnitWithoutFillTimesOutAndTheDefaultOneTakesOver) {
  Unit(kFastBanner).fill = 0;
  StartAds();
  Kestrane::Mrec().Load();
  // Nothing else may load at 4.8 seconds, but the waiting Mrec must have done so by 5.2.
  app.RunFor(4.8);
  EXPECT_EQ(Loads(kMrec), 0);
  app.RunFor(0.4);
  EXPECT_EQ(Loads(kMrec), 1);
  app.RunFor(6);
  ASSERT_TRUE(Kestrane::Banner().IsLoaded());
  Kestrane::Banner().Show();
  EXPECT_EQ(OnScreen(), kBanner);
}

TEST_F(ApplovinBanner, NoBannerFollowsAFastPhaseThatTheAdFreeItemCutShort) {
  Unit(kFastBanner).latency = 3;
  StartAds();
  // The item arrives while the fast unit is still loading. The block on other loads must be lifted
  // all the same, as the log line shows.
  Knapsor::AddItem(kAdFree, 1);
  app.RunFor(20);
  EXPECT_EQ(OnScreen(), "none");
  EXPECT_TRUE(app.Logged().Contains("[REWARDEDBUSINESS] Loading is no longer blocked!"));
}

TEST_F(ApplovinBanner, FallsBackToTheDefaultUnitWhenTheRotationIsTurnedOffMeanwhile) {
  StartAds();
  // Changed after the start, while the fast phase may still be under way.
  SetRemote("_enableAndroidExtraBannerFeatures", "false");
  app.RunFor(3);
  EXPECT_EQ(OnScreen(), kBanner);
  EXPECT_TRUE(Kestrane::Banner().IsShowing());
}

TEST_F(ApplovinBanner, IsPlacedAndSizedAsTheSettingsAndItsNetworkAsk) {
  struct Case {
    const char* placement;
    const char* offset;
    const char* network;
    Rect layout;
  };
  Screen::Resize({800, 1600});  // 400 by 800 at a density of 2.
  SetRemote("_enableAndroidExtraBannerFeatures", "false");
  StartAds();

  // Offsets are in pixels and layouts in units of two pixels, so 100 moves the banner by 50,
  // upwards from the bottom and downwards from the top. The last network gets 380 of the 400
  // units, centred.
  for (const Case& each : {Case{R"("BottomCenter")", "0", "Local", {{0, 750}, {400, 800}}},
                           Case{R"("BottomCenter")", "100", "Local", {{0, 700}, {400, 750}}},
                           Case{R"("TopLeft")", "100", "Local", {{0, 50}, {400, 100}}},
                           Case{R"("TopCenter")", "0", "Google AdMob", {{10, 0}, {390, 50}}}}) {
    auto& unit = applovin::UnitBannerAd::New(" test-banner ");
    // The old banner goes before the settings change, and Load then places a new one by them. The
    // spaces around the id must not matter, as the layout is looked up without them.
    unit.Destroy();
    SetRemote("androidBannerPlacement", each.placement);
    SetRemote("androidBannerVerticalOffset", each.offset);
    Unit(kBanner).network = each.network;
    unit.Load();
    app.RunFor(2);
    EXPECT_EQ(max.GetBannerLayout(kBanner), each.layout) << each.placement << " " << each.offset;
  }
}

}  // namespace
}  // namespace morvane::sdk
