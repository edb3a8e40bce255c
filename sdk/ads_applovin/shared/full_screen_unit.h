#pragma once

#include "sdk/ads_applovin/shared/ad_unit.h"
#include "sdk/ads_applovin/shared/load_block.h"

namespace morvane::sdk::applovin {

// An interstitial, rewarded or app-open unit. One that takes bids asks for a single bid, at its first load.
class FullScreenUnit : public AdUnit<IAdFullScreen> {
 public:
  bool IsLoaded() const final;
  void Load() override;

  // Asks the SDK whether or not an ad is ready; the answer comes as an event.
  void Show(const std::string& adTag) final;

 protected:
  using AdUnit::AdUnit;

 private:
  void LoadInternal();
  void Listen(platform::MaxAdCallbacks& callbacks) final;
  void OnDisplayed(const std::string& id, const platform::MaxAdInfo& info);
  void OnFailedToDisplay(const std::string& id, const platform::MaxError& error);
  void OnReceivedReward(const std::string& id, const platform::MaxReward& reward);
  void OnHidden(const std::string& id, const platform::MaxAdInfo& info);

  bool watched = false;
};

// A full-screen unit with a load block.
class BlockableUnit : public FullScreenUnit, public LoadBlock {
 public:
  void Load() final;

 protected:
  BlockableUnit(const UnitFormat& format, const UnitTexts& texts, const std::optional<std::string>& id,
                const BlockTexts& blockTexts = {});
};

}  // namespace morvane::sdk::applovin
