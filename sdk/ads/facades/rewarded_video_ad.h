#pragma once

#include "sdk/ads/facades/partial_screen_facades.h"

namespace morvane::sdk {

// The rewarded video. It has no cap, and stays on offer to a player who owns the ad-free item.
class RewardedVideoAd final : public AdFacade<FullScreenRelay>, public BannerHider {
 public:
  RewardedVideoAd();

  // Checks nothing: the service answers. When the show has ended, one of the two callbacks runs, unless a
  // later request has replaced them. A show that fails counts as aborted.
  void Show(Callback<> onSuccessCallback, Callback<> onFailCallback, const std::string& adTag = {});
  void Show(const std::string& adTag = {}) override { Show(nullptr, nullptr, adTag); }

 private:
  IAdFullScreen* Current() const override;
  void OnShown(const AdRecord& ad) override;
  void OnClosed(bool watched) override;
  void OnFailedToShow() override;
  void EndRequest(bool watched);
  void LoadNext();

  Callback<> onWatched;
  Callback<> onAborted;
};

}  // namespace morvane::sdk
