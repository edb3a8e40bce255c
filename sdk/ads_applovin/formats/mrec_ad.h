#pragma once

#include "sdk/ads_applovin/shared/view_unit.h"

namespace morvane::sdk::applovin {

// The service's medium rectangle, in the middle of the screen.
class MrecAd final : public ViewUnit {
 public:
  MrecAd();

 private:
  void RequestView() override;
};

}  // namespace morvane::sdk::applovin
