#pragma once

#include "sdk/ads/facades/partial_screen_facades.h"

namespace morvane::sdk {

// What tells the two capped formats apart.
struct CapTraits {
  std::string_view nextShowTimeKey;
  std::string_view nextShowTimeLog;  // Followed by the time.
  int KestraneConfig::* firstShowCap = nullptr;
  int KestraneConfig::* showCap = nullptr;
  bool KestraneConfig::* autoLoadAfterClose = nullptr;
  std::string_view autoLoadMessage;
};

// The facade of a full-screen format that is held back at the start of the first session and after each show.
class CappedFacade : public AdFacade<FullScreenRelay>, public IAdCapHandler {
 public:
  // While disabled or showing it only logs. Within the cap it raises `FailedToShow` and `Capped`.
  void Show(const std::string& adTag = {}) final;

  double Cooldown() const final;
  DateTime NextShowTime() const final;
  void SetNextShowTime(DateTime time) final;

 protected:
  CappedFacade(FacadeTraits traits, CapTraits cap) : AdFacade(traits), cap(cap) {}

  virtual void LogCapped(double cooldown) const = 0;
  virtual void BeforeClosed() {}

 private:
  void OnInitialized() final;
  void OnFailedToShow() final;
  void OnClosed(bool watched) final;
  void HoldBackFor(int seconds);
  void LogNextShowTime() const;

  CapTraits cap;
};

// The interstitial.
class InterstitialAd final : public CappedFacade, public BannerHider {
 public:
  InterstitialAd();

 private:
  IAdFullScreen* Current() const override;
  void LogCapped(double cooldown) const override;
  void OnShown(const AdRecord& ad) override;
  void BeforeClosed() override { RestoreBanner(); }
};

// The ad for the moment when the player comes to the application, which not every service has.
class AppOpenAd final : public CappedFacade {
 public:
  AppOpenAd();

 private:
  IAdFullScreen* Current() const override;
  void LogCapped(double cooldown) const override;
};

}  // namespace morvane::sdk
