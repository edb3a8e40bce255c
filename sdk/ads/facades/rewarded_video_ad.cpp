/*
 * Shows rewarded videos and tells whoever asked whether the video was watched. `Show` stores two
 * callbacks and passes the request on; the close or failure then runs one of them, raises the
 * event and may load the next video.
 */
#include "sdk/ads/facades/rewarded_video_ad.h"

#include "sdk/ads/kestrane.h"

namespace morvane::sdk {

RewardedVideoAd::RewardedVideoAd()
    : AdFacade({.refusals = {.disabled = "Rewarded Video is disabled",
                             .alreadyLoaded = "Rewarded Video is already loaded"},
                .retryName = "RewardedVideoAd",
                .revenueEvents = &KestraneConfig::rewardedVideoRevenueEvents,
                .impressionCount = &Kestrane::RewardedImpressionCount,
                .sendsImpressionCountEvents = true,
                .obeysNoAds = false}) {}

void RewardedVideoAd::Show(Callback<> onSuccessCallback, Callback<> onFailCallback,
                           const std::string& adTag) {
  // Stored before the service is asked, in case it reports the end of the show before its own
  // `Show` returns.
  onWatched = std::move(onSuccessCallback);
  onAborted = std::move(onFailCallback);
  if (IAdFullScreen* ad = Current()) ad->Show(adTag);
}

IAdFullScreen* RewardedVideoAd::Current() const {
  return Kestrane::ServiceAd(&IRewardedVideoAdHandler::RewardedVideo);
}

void RewardedVideoAd::OnShown(const AdRecord& ad) {
  Shown.Raise(ad);
  HideBanner();
}

void RewardedVideoAd::OnClosed(bool watched) {
  // The requester hears the outcome first, before the banner returns and the listeners to `Closed`
  // run.
  EndRequest(watched);
  RestoreBanner();
  Closed.Raise(watched);
  LoadNext();
}

void RewardedVideoAd::OnFailedToShow() {
  // The banner needs no restoring here, since only `OnShown` hides it.
  EndRequest(false);
  FailedToShow.Raise();
  LoadNext();
}

// The callbacks are cleared first, since the one that runs may ask for the next video.
void RewardedVideoAd::EndRequest(bool watched) {
  const Callback<> outcome = watched ? onWatched : onAborted;
  onWatched = onAborted = nullptr;
  Guarded(outcome.Owner(), outcome);
}

void RewardedVideoAd::LoadNext() {
  if (!Kestrane::Config().autoLoadRewardedVideoAfterClose) return;
  Kestrane::Logger().Debug(
      "AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.");
  Load();
}

}  // namespace morvane::sdk
