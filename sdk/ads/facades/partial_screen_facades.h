#pragma once

#include "sdk/ads/facades/ad_facade.h"

namespace morvane::sdk {

// The facade of a format that stays on the screen in a view.
class PartialScreenFacade : public AdFacade<PartialScreenRelay> {
 public:
  void Show(const std::string& adTag = {}) final;
  void Hide() final;

  // Works also while the facade is disabled.
  void Destroy() final;

 protected:
  using AdFacade::AdFacade;
};

// The banner. If the settings say so, it shows itself whenever it has loaded.
class BannerAd final : public PartialScreenFacade {
 public:
  BannerAd();

 private:
  IAdPartialScreen* Current() const override;
  void OnLoaded() override;
};

// The medium rectangle, which not every service has. It is loaded and shown only on request.
class MrecAd final : public PartialScreenFacade {
 public:
  MrecAd();

 private:
  IAdPartialScreen* Current() const override;
};

// Keeps the banner off the screen while a full-screen ad is on it.
class BannerHider {
 public:
  // Whether the banner was hidden for the last ad.
  bool WillHideBannerOnShown() const { return willHideBannerOnShown; }
  void SetWillHideBannerOnShown(bool value) { willHideBannerOnShown = value; }

 protected:
  void HideBanner();
  void RestoreBanner() const;

 private:
  bool willHideBannerOnShown = false;
};

}  // namespace morvane::sdk
