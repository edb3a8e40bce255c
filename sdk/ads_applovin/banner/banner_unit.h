#pragma once

#include "sdk/ads_applovin/shared/view_unit.h"

namespace morvane::sdk::applovin {

// What the two kinds of banner unit do differently.
struct BannerTraits {
  UnitTexts texts;
  LogLine creating;
  LogLine created;
  LogLine networkName;      // Given the network's name.
  std::string_view layout;  // Followed by the view's place and size.

  // An AdMob banner is given at least this share of the screen's width.
  float leastAdMobShare = 0;

  // The real seconds from setting the view's width to showing it.
  float showDelay = 0;
};

// One banner unit: it places its view as the settings say, and fits it to the network whose ad it holds.
class BannerUnit : public ViewUnit {
 public:
  // Destroys the view, and hears no callback ever after.
  void Dispose();

 protected:
  BannerUnit(const BannerTraits& traits, const std::optional<std::string>& id);

 private:
  void RequestView() final;
  void CreateView();
  float TopOfView(float density) const;
  void ShowView() final { AdjustBannerSizeForNetwork(); }
  void AdjustBannerSizeForNetwork();
  float WidthForNetwork() const;
  void RevealView();
  void LogLayout();
  void OnLoaded(const std::string& id, const platform::MaxAdInfo& info) final;
  void OnRevenuePaid(const std::string& id, const platform::MaxAdInfo& info) final;

  BannerTraits traits;
  std::string networkName;
  float dpScreenWidth = 0;
};

// The banner unit of one ad unit id, shared by all who use that id.
class UnitBannerAd final : public BannerUnit {
 public:
  // The run's unit for the trimmed id.
  static UnitBannerAd& New(std::string_view bannerAdUnitId);

  // For `New`.
  explicit UnitBannerAd(const std::string& bannerUnitId);

 private:
  bool TellsOfLoadFirst() const override { return true; }
  void OnExpanded(const std::string& id, const platform::MaxAdInfo& info) override;
};

// The settings' banner unit, for a service that has no other.
class BannerAd final : public BannerUnit {
 public:
  BannerAd();

 private:
  bool Hears(const std::string& id) const override { return data && data->id == id; }
};

}  // namespace morvane::sdk::applovin
