#pragma once

#include "sdk/ads_applovin/shared/business_full_screen_ad.h"
#include "sdk/ads_applovin/shared/multi_full_screen_ad.h"

namespace morvane::sdk::applovin {

// The service's interstitial.
class BusinessInterstitialAd final : public BusinessFullScreenAd {
 public:
  BusinessInterstitialAd();
};

// Interstitial units ranked by revenue.
class MultiInterstitialAd final : public MultiFullScreenAd {
 public:
  explicit MultiInterstitialAd(const std::vector<std::string>& adUnitIds);
};

// One interstitial unit. Only the default one takes bids.
class UnitInterstitialAd final : public BlockableUnit {
 public:
  explicit UnitInterstitialAd(const std::string& adUnitId);
};

// The settings' interstitial unit, for a service that has no other.
class InterstitialAd final : public BlockableUnit {
 public:
  InterstitialAd();
};

}  // namespace morvane::sdk::applovin
