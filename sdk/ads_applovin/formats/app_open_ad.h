#pragma once

#include "sdk/ads_applovin/shared/full_screen_unit.h"

namespace morvane::sdk::applovin {

// The service's app-open ad. It is wanted at once, so it takes no bid and cannot be blocked.
class AppOpenAd final : public FullScreenUnit {
 public:
  AppOpenAd();

 private:
  void FillData(AdDTO& ad, const platform::MaxAdInfo& info) const override;
};

}  // namespace morvane::sdk::applovin
