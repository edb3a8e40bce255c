#pragma once

#include "sdk/ads_applovin/shared/business_full_screen_ad.h"
#include "sdk/ads_applovin/shared/multi_full_screen_ad.h"

namespace morvane::sdk::applovin {

// The service's rewarded video.
class BusinessRewardedVideoAd final : public BusinessFullScreenAd {
 public:
  BusinessRewardedVideoAd();
};

// Rewarded units ranked by revenue.
class MultiRewardedVideoAd final : public MultiFullScreenAd {
 public:
  explicit MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds);
};

// One rewarded unit. It closes as watched when the SDK has given the reward before the ad was hidden.
class UnitRewardedVideoAd final : public BlockableUnit {
 public:
  explicit UnitRewardedVideoAd(const std::string& adUnitId);
};

// The settings' rewarded unit, for a service that has no other.
class RewardedVideoAd final : public BlockableUnit {
 public:
  RewardedVideoAd();
};

}  // namespace morvane::sdk::applovin
