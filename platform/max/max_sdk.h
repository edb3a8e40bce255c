#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/max/max_types.h"

namespace morvane::platform {

// The callbacks of one format, for all its ad units. Each begins with the unit's id, and may come on any
// thread.
struct MaxAdCallbacks {
  template <class What>
  using About = Event<const std::string&, const What&>;

  About<MaxAdInfo> loaded;
  About<MaxError> loadFailed;
  About<MaxAdInfo> clicked;
  About<MaxAdInfo> revenuePaid;

  // Of full-screen ads. Every show ends in `hidden` or `displayFailed`, and a reward comes before `hidden`.
  About<MaxAdInfo> displayed;
  About<MaxError> displayFailed;
  About<MaxReward> receivedReward;
  About<MaxAdInfo> hidden;

  // Of ads in a view.
  About<MaxAdInfo> expanded;
  About<MaxAdInfo> collapsed;
};

// The ad-mediation SDK AppLovin MAX. Calls belong to the main thread unless they say otherwise. Lengths are
// in density-independent pixels, from the top left of the safe area.
class IMaxSdk {
 public:
  virtual ~IMaxSdk() = default;

  virtual std::string Version() const = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetHasUserConsent(bool granted) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void SetCreativeDebuggerEnabled(bool on) = 0;
  virtual void ShowMediationDebugger() = 0;

  // From any thread.
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                      const std::string& value) = 0;
  virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value) = 0;

  // The callback may come on any thread.
  virtual void InitializeSdk(Callback<const MaxSdkConfiguration&> initialized) = 0;
  virtual bool IsInitialized() const = 0;
  virtual MaxSdkConfiguration GetSdkConfiguration() const = 0;
  virtual MaxAdCallbacks& Callbacks(MaxFormat format) = 0;

  // Interstitials, rewarded ads and app-open ads. A loaded ad can be shown once.
  virtual void LoadAd(MaxFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void ShowAd(MaxFormat format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

  // A view starts hidden, loads its ad by itself, and loads a new one from time to time while it shows.
  virtual void CreateBanner(const std::string& adUnitId, MaxViewPosition position) = 0;
  virtual void CreateBanner(const std::string& adUnitId, Vec2 topLeft) = 0;
  virtual void CreateMRec(const std::string& adUnitId, MaxViewPosition position) = 0;
  virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  virtual void SetMRecCustomData(const std::string& adUnitId, const std::string& customData) = 0;
  virtual void SetMRecPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;
  virtual void DestroyMRec(const std::string& adUnitId) = 0;

  virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual Rect GetBannerLayout(const std::string& adUnitId) const = 0;
  virtual float GetAdaptiveBannerHeight(float width) const = 0;

  // Screen pixels to the density-independent pixel.
  virtual float GetScreenDensity() const = 0;
};

}  // namespace morvane::platform
