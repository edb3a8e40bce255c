#pragma once

#include "sdk/ads/dummy/dummy_mediation_service_config.h"

namespace morvane::sdk {

// An ad that only goes through the motions. It has no view and keeps no records.
template <class Format>
class DummyAd : public Format {
 public:
  bool Enabled() const override { return true; }
  bool IsLoaded() const final { return isLoaded; }
  bool IsLoading() const final { return isLoading; }
  bool IsShowing() const final { return isShowing; }
  AdRecord Data() const final { return nullptr; }
  AdRevenueRecord RevenueData() const final { return nullptr; }
  AdErrorRecord ErrorData() const final { return nullptr; }
  void Initialize() final {}

 protected:
  using Section = DummyAdSettings DummyMediationServiceConfig::*;

  DummyAd(std::string_view name, Section section) : name(name), section(section) {}

  const DummyAdSettings& Settings() const;
  void SimulateLoad();

  std::string_view name;
  bool isLoaded = false;
  bool isLoading = false;
  bool isShowing = false;

 private:
  void FinishLoad();

  Section section;
};

// Is shown and closed within one call.
class DummyFullScreenAd : public DummyAd<IAdFullScreen> {
 public:
  void Load() final;
  void Show(const std::string& adTag) final;

 protected:
  DummyFullScreenAd(std::string_view name, std::string_view nameWhenShown, Section section)
      : DummyAd(name, section), nameWhenShown(nameWhenShown) {}

  virtual bool Watched() const { return true; }

 private:
  std::string_view nameWhenShown;
};

// Starts over at every load.
class DummyPartialScreenAd : public DummyAd<IAdPartialScreen> {
 public:
  bool IsDestroyed() const final { return isDestroyed; }
  void Load() final;
  void Show(const std::string& adTag) final;
  void Hide() final;
  void Destroy() final;

 protected:
  using DummyAd::DummyAd;

 private:
  bool isDestroyed = false;
};

// The five formats.

struct DummyBannerAd final : DummyPartialScreenAd {
  DummyBannerAd() : DummyPartialScreenAd("Banner", &DummyMediationServiceConfig::banner) {}
};

struct DummyInterstitialAd final : DummyFullScreenAd {
  DummyInterstitialAd()
      : DummyFullScreenAd("Interstitial", "Interstitial", &DummyMediationServiceConfig::interstitial) {}
};

struct DummyRewardedVideoAd final : DummyFullScreenAd {
  DummyRewardedVideoAd()
      : DummyFullScreenAd("Rewarded Video", "Rewarded Video", &DummyMediationServiceConfig::rewardedVideo) {}
  bool Watched() const override;
};

struct DummyAppOpenAd final : DummyFullScreenAd {
  DummyAppOpenAd() : DummyFullScreenAd("App Open", "AppOpen", &DummyMediationServiceConfig::appOpen) {}
};

struct DummyMrecAd final : DummyPartialScreenAd {
  DummyMrecAd() : DummyPartialScreenAd("Mrec", &DummyMediationServiceConfig::mrec) {}
  bool Enabled() const override { return false; }
};

}  // namespace morvane::sdk
