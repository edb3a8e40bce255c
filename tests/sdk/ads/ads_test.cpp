#include "tests/sdk/ads/ads_test.h"

#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_probe.h"
#include "platform/max/types.h"
#include "sdk/ads_applovin/ads_setup.h"
#include "sdk/player_services/inventory/item_database.h"
#include "sdk/player_services/inventory/knapsor.h"

namespace morvane::sdk {

AdsTest::AdsTest() {
  app.setup.types.Add<TweenAnimation>();
  platform::RegisterLocalMaxTypes(app.setup.types);
  RegisterAdsTypes(app.setup.types);
  AddHook(LoadStage::BeforeFirstScene, ItemDatabase::OnLoad);
  AddHook(LoadStage::BeforeFirstScene, Knapsor::OnLoad);
  AddAdsHooks(app.setup.hooks);
  app.SetFrameRate(30);
}

void AdsTest::LaunchUpToAds() {
  StartAsKnownUser();
  Knapsor::Initialize();
  ASSERT_TRUE(app.RunUntil(Knapsor::Ready));
}

void AdsTest::StartAds() {
  Kestrane::Initialize();
  ASSERT_TRUE(app.RunUntil(Kestrane::Ready));
}

void AdsTest::StartUncapped() {
  KestraneConfig& config = Kestrane::Config();
  // The caps go to zero before StartAds, so the module is already uncapped when it starts.
  config.firstInterstitialShowCap = config.interstitialShowCap = config.rewardedVideoInterstitialCap = 0;
  config.firstAppOpenShowCap = config.appOpenShowCap = 0;
  StartAds();
  app.RunFor(4);
}

platform::LocalAdUnit& AdsTest::Unit(const std::string& adUnitId) {
  return Resources::Load<platform::LocalMaxConfig>(platform::LocalMaxConfig::kPath)->units.at(adUnitId);
}

void AdsTest::SetRemote(std::string_view field, std::string_view json) {
  const Fields fields = QVUtility::LoadConfig<ApplovinMediationServiceConfig>()->AllFields();
  ASSERT_TRUE(fields.Find(field)) << field;
  // The value is parsed as JSON, so a text needs its own quotes inside the argument, while 19 or
  // false goes bare.
  fields.Find(field)->Set(Node::ParseJson(json));
}

std::string AdsTest::Watch(IAdFullScreen& ad, const std::string& tag) {
  ad.Show(tag);
  if (!app.RunUntil([] { return static_cast<bool>(FindPressable("CloseAd")); }, 10)) return "no ad";
  // Read while the ad is still open, before closing it can change what Data holds.
  std::string unit = ad.Data()->id;
  Press("CloseAd");
  return unit;
}

void AdsTest::ExpectFailures(int count) {
  int logged = 0;
  for (const char* line : {"OnInterstitialLoadFailed", "OnRewardedAdLoadFailed", "OnAppOpenAdLoadFailed",
                           "OnMrecAdLoadFailed", "FailedToDisplay"}) {
    logged += app.Logged().Take(line);
  }
  EXPECT_EQ(logged, count);
  // These lines only accompany the failures counted above, so they are claimed without being
  // counted.
  for (const char* details :
       {"No fill", "No network", "No ad is loaded", "could not be displayed", "Another ad is on"}) {
    app.Logged().Take(details);
  }
}

}  // namespace morvane::sdk
