#pragma once

#include "sdk/ads_applovin/banner/multiple_banner_ad.h"

namespace morvane::sdk::applovin {

// The service's banner. With a fast unit, that one loads first while the other formats wait; once it has been
// shown or has timed out, the rotation takes over. Without one, the default unit serves alone.
class BusinessBannerAd final : public PartialScreenRelay, public LoadBlock {
 public:
  static constexpr std::string_view kFastBannerTimeoutContext = "FastBannerTimeout";

  BusinessBannerAd();

  void Initialize() override;
  void Load() override;
  void Show(const std::string& tag) override;
  void Hide() override;

  // After either of these it passes on no event.
  void Destroy() override;
  void Dispose();

 private:
  IAdPartialScreen* Current() const override { return current; }

  void LoadFastBanner();
  void OnFastBannerShown(const AdRecord& /*ad*/) { OnContinueAfterFastBanner(); }
  void OnFastBannerTimeout();
  void OnContinueAfterFastBanner();
  void SwitchToMultiBanner();
  void MultiBannerOnLoadedAfterFastBanner();
  void LoadDefaultBanner();
  void DefaultBannerOnLoadedAfterFastBanner();
  void UnregisterCurrent();
  void UnregisterAll();
  void LogCurrent(std::string_view line) const;

  UnitBannerAd& defaultBanner;
  UnitBannerAd& fastBanner;
  MultipleBannerAd multiBanner;
  IAdPartialScreen* current;  // One of those three.
  std::string adTag;
};

}  // namespace morvane::sdk::applovin
