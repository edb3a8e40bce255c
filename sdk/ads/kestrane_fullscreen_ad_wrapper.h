#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/callback.h"
#include "sdk/ads/contract/ad.h"
#include "sdk/foundation/framework/singleton.h"

namespace morvane::sdk {

// Serves a request for a rewarded video with an interstitial when that pays more, but only so many times in a
// row.
class KestraneFullscreenAdWrapper final : public Object, public Singleton<KestraneFullscreenAdWrapper> {
 public:
  // The module calls it once. Until then, and when the settings turn it off, every request gets the video.
  static void Initialize();

  // One of the callbacks runs when the ad has ended or cannot be shown, unless a later request replaces them.
  static void ShowFullscreenAd(Callback<> success, Callback<> fail, const std::string& adTag = {});

 private:
  // The eCPM of each ad that was loaded and has not been shown, by its `uid`.
  using EcpmTable = std::map<std::string, double>;

  bool PrefersRewardedVideo() const;
  void ShowInterstitial(Callback<> success, Callback<> fail, const std::string& adTag);
  void ReportRepurpose() const;

  void InterstitialOnShown(const AdRecord& ad);
  void RewardedVideoOnShown(const AdRecord& ad);
  void InterstitialOnClosed(bool /*watched*/) { EndRequest(successCallback); }
  void InterstitialOnFailedToShow() { EndRequest(failureCallback); }
  void InterstitialOnAdDataObtained(const AdRecord& ad);
  void RewardedVideoOnAdDataObtained(const AdRecord& ad);
  void EndRequest(Callback<>& outcome);

  bool initialized = false;
  bool interForRewardedShown = false;  // An interstitial serves a request, and has not ended yet.
  std::int64_t interstitialForRewardedCount = 0;
  EcpmTable interstitialDict;
  EcpmTable rewardedVideoDict;

  // Of the request that an interstitial is serving.
  Callback<> successCallback;
  Callback<> failureCallback;
};

}  // namespace morvane::sdk
