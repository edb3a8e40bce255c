/*
 * Checks which events reach Firebase and Adjust when ads load, pay or fail. The fixture turns
 * automatic loading off, so that Earn makes one load and one impression at a known price. The
 * tests then read the journals that the two services kept.
 */
#include "sdk/ads/ad_texts.h"
#include "tests/sdk/ads/ads_test.h"

namespace morvane::sdk {
namespace {

// Only the default interstitial unit pays, so that every figure is known.
class AdReporting : public AdsTest {
 protected:
  // The switches are set before StartUncapped, because loads that follow initialization would
  // otherwise add events of their own. With the extra interstitial features off, the default unit
  // is the only one to serve.
  AdReporting() {
    LaunchUpToAds();
    SetRemote("_enableAndroidExtraInterstitialFeatures", "false");
    Kestrane::Config().autoLoadBannerAfterInit = false;
    Kestrane::Config().autoLoadRewardedVideoAfterInit = false;
    Kestrane::Config().autoLoadInterstitialAfterInit = false;
    Kestrane::Config().autoLoadInterstitialAfterClose = false;
    StartUncapped();
  }

  void Earn(double dollars) {
    // Replaces the whole unit, so a setting made by an earlier call, such as a display failure,
    // does not linger.
    Unit(kInterstitial) = {.latency = 0.5f, .revenue = dollars, .network = "Acme"};
    Kestrane::Interstitial().Load();
    app.RunFor(1);
    EXPECT_EQ(Watch(Kestrane::Interstitial()), kInterstitial);
  }
};

TEST_F(AdReporting, ALoadAndItsImpressionReachBothServices) {
  Earn(0.0123);

  const Json loaded = Journal("firebase", "inter_loaded").at(0).at("parameters");
  // The unit's latency of 0.5 seconds is reported in milliseconds, while the loading duration
  // below stays in seconds.
  EXPECT_EQ(loaded.at("ad_waterfall_latency"), 500);
  EXPECT_NEAR(loaded.at("ad_loading_duration").get<double>(), 0.6, 0.15);
  EXPECT_EQ(
      Journal("firebase", "ad_revenue_total").at(0).at("parameters"),
      Json::parse(R"({"ad_platform": "AppLovin", "ad_source": "Acme", "ad_unit_name": "test-interstitial",
                            "ad_format": "INTER", "value": 0.0123, "currency": "USD", "ad_tag": "",
                            "ad_network_placement": "house-ads"})"));
  EXPECT_EQ(Journal("firebase", "ad_impression").at(0).at("parameters").at("value"), 0.0123);
  EXPECT_EQ(Journal("adjust", "ad_revenue").at(0).at("revenue"), 0.0123);
  // 0.0123 dollars come to 12.3 per thousand impressions, too little for an eCPM event.
  EXPECT_EQ(EventNames("firebase", "ecpm"), Words{});
}

TEST_F(AdReporting, ThresholdsFireAsTheyAreReached) {
  // The running total goes 0.45, 1.05, 1.75 and 31.75 dollars. The second step passes 50 and 100
  // cents, the third passes nothing, and the last passes 200, 300 and 500 together. So the final
  // impression still counts towards the total.
  Earn(0.45);
  Earn(0.6);
  Kestrane::Config().cumulativeEcpmEvents = false;
  Earn(0.7);
  Earn(30);  // Too good to be believed as an eCPM.

  const Words ecpm{"ecpmGreaterThan100", "ecpmGreaterThan500", "ecpmGreaterThan100", "ecpmGreaterThan500"};
  Words cumulative;
  for (const int cents : {50, 100, 200, 300, 500})
    cumulative.push_back(fmt::format("cumulativeRevenueGreaterThan{}", cents));
  for (const char* service : {"firebase", "adjust"}) {
    EXPECT_EQ(EventNames(service, "ecpm"), ecpm) << service;
    EXPECT_EQ(EventNames(service, "cumulativeRevenueGreater"), cumulative) << service;
  }
  EXPECT_EQ(EventNames("adjust", "cumulativeRevenueCount").size(), 5);
}

TEST_F(AdReporting, ASwitchStopsOnlyItsOwnService) {
  Kestrane::Config().sendAdRevenueEventsToAdjust = false;
  Kestrane::Config().sendEcpmEventsToFirebase = false;
  // 0.2 dollars are an eCPM of 200, enough for one event, which only Adjust may receive here. The
  // revenue switch works the other way round and leaves Firebase its impression.
  Earn(0.2);
  EXPECT_EQ(Journal("adjust", "ad_revenue").size(), 0);
  EXPECT_EQ(Journal("firebase", "ad_impression").size(), 1);
  EXPECT_EQ(EventNames("adjust", "ecpm").size(), 1);
  EXPECT_EQ(EventNames("firebase", "ecpm").size(), 0);
}

TEST_F(AdReporting, ARepeatedImpressionIsFlaggedAndStillCounts) {
  // Only the third impression repeats the one before it, hence a single error. The total of 0.05
  // includes the repeat; without it there would be 0.03.
  for (const double dollars : {0.01, 0.02, 0.02}) Earn(dollars);
  const auto errors = Journal("firebase", "ad_error_data");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0].at("parameters").at("ad_error_type"), "RevenueDuplicate");
  EXPECT_TRUE(errors[0].at("parameters").at("ad_error_reason").get<std::string>().ends_with("|0.02"));
  EXPECT_DOUBLE_EQ(Kestrane::CumulativeRevenue.Get(), 0.05);
  // 90061.5 seconds are one day (86400), one hour (3600), one minute (60) and 1.5 seconds, and the
  // sign goes before the days.
  EXPECT_EQ(TimeSpanText(-FromSeconds(90061.5)), "-1.01:01:01.5000000");
}

TEST_F(AdReporting, AnImpressionCountEventIsSentOnce) {
  // Starting from 29, one interstitial makes 30 full-screen impressions. The banner impressions
  // that follow must neither send the event again nor lead to another one.
  Kestrane::RewardedImpressionCount.Set(29);
  Earn(0.01);
  Kestrane::Banner().Load();
  app.RunFor(10);
  ASSERT_GT(Kestrane::BannerImpressionCount.Get(), 0);
  EXPECT_EQ(EventNames("firebase", "adimpsx"), Words{"adimpsx30"});
  EXPECT_EQ(EventNames("adjust", "adimpsx"), Words{"adimpsx30"});
}

TEST_F(AdReporting, ADisplayErrorNamesTheAdThatFailedAndNotItsReplacement) {
  Kestrane::Config().autoLoadInterstitialAfterClose = true;
  Unit(kInterstitial) = {.displayFailure = 1, .network = "Acme"};
  Kestrane::Interstitial().Load();
  app.RunFor(1);
  Kestrane::Interstitial().Show();
  app.RunFor(1);
  ExpectFailures(1);

  const Json error = Journal("firebase", "ad_error_data").at(0).at("parameters");
  EXPECT_EQ(error.at("ad_source"), "Acme");
  EXPECT_EQ(error.at("ad_error_type"), "Display");
  EXPECT_EQ(error.at("ad_error_reason"), "-4205");
  // A replacement has loaded by now, so the error above was reported although another ad had taken
  // the failed one's place.
  EXPECT_TRUE(Kestrane::Interstitial().IsLoaded());
}

}  // namespace
}  // namespace morvane::sdk
