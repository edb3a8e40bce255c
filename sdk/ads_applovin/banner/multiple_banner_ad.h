#pragma once

#include <map>
#include <vector>

#include "sdk/ads/contract/ad_relay.h"
#include "sdk/ads_applovin/banner/banner_unit.h"

namespace morvane::sdk::applovin {

// Several banner units as one banner. Every few seconds it turns to the loaded unit that pays best, and when
// that one has been up for too long, to the one that has waited longest. It passes on the events of all
// units.
class MultipleBannerAd final : public PartialScreenRelay, public LoadBlock {
 public:
  // It starts with the first of the existing banners that is showing, or else with its own first unit.
  MultipleBannerAd(const std::vector<std::string>& adUnitIds,
                   const std::vector<UnitBannerAd*>& existingBanners);

  // Starts the rotation, for the rest of the run.
  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
  void Dispose();

  // A unit's revenue, or the least of all scores for the selected one when it is overdue.
  double OrderBannerByLastShownDate(const UnitBannerAd& banner) const;

 private:
  IAdPartialScreen* Current() const override { return selectedBanner; }
  Routine SelectBannerRoutine();
  void SelectAdByRevenue();
  void SwitchTo(UnitBannerAd& banner);
  void ShowUnit(UnitBannerAd& banner);
  void LogBanners(const std::vector<UnitBannerAd*>& candidates) const;
  DateTime LastShown(const UnitBannerAd& banner) const;
  double SecondsSinceShown(const UnitBannerAd& banner) const;

  // The units last as long as the run.
  std::vector<UnitBannerAd*> bannerList;
  UnitBannerAd* selectedBanner = nullptr;
  std::map<std::string, DateTime> lastShownDate;
  std::string currentAdTag;
};

}  // namespace morvane::sdk::applovin
