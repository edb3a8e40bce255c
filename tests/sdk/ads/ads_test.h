#pragma once

#include "platform/aps/local_aps.h"
#include "platform/max/local_max.h"
#include "sdk/ads/kestrane.h"
#include "sdk/ads_applovin/applovin_mediation_service.h"
#include "tests/sdk/privacy_support/privacy_test.h"

namespace morvane::sdk {

using Words = std::vector<std::string>;

// The shipped ad units.
inline constexpr const char* kFastBanner = "test-banner-fast";
inline constexpr const char* kBanner = "test-banner";
inline constexpr const char* kFastInterstitial = "test-interstitial-fast";
inline constexpr const char* kInterstitial = "test-interstitial";
inline constexpr const char* kFastRewarded = "test-rewarded-fast";
inline constexpr const char* kRewarded = "test-rewarded";
inline constexpr const char* kAppOpen = "test-app-open";
inline constexpr const char* kMrec = "test-mrec";

inline constexpr const char* kAdFree = "ad_free";

// The shipped advertising module, AppLovin service and stand-ins, on top of consent, analytics and inventory.
class AdsTest : public PrivacyTest {
 protected:
  AdsTest();

  // Launches and starts everything that the module waits for, so that a test can change the settings.
  void LaunchUpToAds();

  // Starts the module, and returns in the frame in which it is ready.
  void StartAds();

  // Lifts the caps, starts the module and waits until every unit has loaded.
  void StartUncapped();

  static platform::LocalAdUnit& Unit(const std::string& adUnitId);

  // Changes a remote field of the service's settings.
  static void SetRemote(std::string_view field, std::string_view json);

  int Loads(const std::string& adUnitId) const { return max.script.Calls("load " + adUnitId); }

  // Shows the ad, sits through it and closes it. Tells which unit it came from.
  std::string Watch(IAdFullScreen& ad, const std::string& tag = {});

  // Claims the errors of that many failed loads and shows.
  void ExpectFailures(int count);

  platform::LocalMax& max = Provide<platform::IMaxSdk, platform::LocalMax>();
  platform::LocalAps& amazon = Provide<platform::IAps, platform::LocalAps>();
};

}  // namespace morvane::sdk
