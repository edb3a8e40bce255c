#pragma once

#include "engine/core/names.h"
#include "sdk/ads/contract/ad_relay.h"
#include "sdk/ads_applovin/shared/load_block.h"

namespace morvane::sdk::applovin {

// What a business ad logs. The lines of the three requests are given the name of the kind of unit behind it.
struct BusinessTexts {
  LogLine selectMulti;
  LogLine selectDefault;
  LogLine initialize;
  LogLine load;
  LogLine show;
  LogLine loaded;
  LogLine failedToLoad;
  BlockTexts block;
};

// The ad that the service offers for a full-screen format: the ranked units or the default unit alone, as the
// settings are when it is made, behind a load block.
class BusinessFullScreenAd : public FullScreenRelay, public LoadBlock {
 public:
  void Initialize() final;
  void Load() final;
  void Show(const std::string& adTag) final;

 protected:
  explicit BusinessFullScreenAd(const BusinessTexts& texts) : LoadBlock(texts.block), texts(texts) {}

  // For the derived constructor.
  template <class Multi, class Unit>
  void Select(bool useRevenueOptimization, const std::vector<std::string>& adUnitIds,
              const std::string& defaultId) {
    if (useRevenueOptimization) {
      texts.selectMulti();
      current = std::make_unique<Multi>(adUnitIds);
    } else {
      texts.selectDefault();
      current = std::make_unique<Unit>(defaultId);
    }
    unitName = TypeName<Unit>();
    RegisterEvents(*current);
  }

 private:
  IAdFullScreen* Current() const final { return current.get(); }
  void OnLoaded() final;
  void OnFailedToLoad() final;

  BusinessTexts texts;
  std::unique_ptr<IAdFullScreen> current;
  std::string unitName;
};

}  // namespace morvane::sdk::applovin
