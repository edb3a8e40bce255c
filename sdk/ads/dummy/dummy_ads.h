#pragma once

#include "sdk/ads/dummy/dummy_mediation_service_config.h"

namespace morvane::sdk {

// What a dummy ad logs, in its own words. A full-screen ad is never hidden or destroyed, and a view never
// closes.
struct DummyTexts {
  std::string_view loaded;
  std::string_view loadFailed;
  std::string_view shown;
  std::string_view closed;
  std::string_view showFailed;
  std::string_view hidden;
  std::string_view destroyed;
};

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

  DummyAd(const DummyTexts& texts, Section section) : texts(texts), section(section) {}

  const DummyAdSettings& Settings() const;
  void SimulateLoad();

  const DummyTexts texts;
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
  using DummyAd::DummyAd;

  virtual bool Watched() const { return true; }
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
  DummyBannerAd();
};

struct DummyInterstitialAd final : DummyFullScreenAd {
  DummyInterstitialAd();
};

struct DummyRewardedVideoAd final : DummyFullScreenAd {
  DummyRewardedVideoAd();
  bool Watched() const override;
};

struct DummyAppOpenAd final : DummyFullScreenAd {
  DummyAppOpenAd();
};

// The service offers it to no one, and nothing turns it on.
struct DummyMrecAd final : DummyPartialScreenAd {
  DummyMrecAd();
  bool Enabled() const override { return enabled; }

  bool enabled = false;
};

}  // namespace morvane::sdk
