/*
 * Answers a request for a fullscreen ad with either a rewarded video or an interstitial in its
 * place. Initialize subscribes one shared instance to the events of both facades, and those events
 * keep a table of eCPM by ad uid for each format. ShowFullscreenAd compares the best entries, what
 * is loaded and how many interstitials have stood in since the last rewarded video. For an
 * interstitial the callbacks are stored until EndRequest runs one of them, while a rewarded video
 * receives them directly.
 */
#include "sdk/ads/kestrane_fullscreen_ad_wrapper.h"

#include "sdk/ads/ad_texts.h"
#include "sdk/ads/kestrane.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

ILog& WrapperLog() {
  return LogManager::GetLogger("Kestrane-FullscreenAdWrapper");
}

// Starts from 0, so an empty table gives 0 and the result is never negative. Entries of 4.5 and 12
// give 12.
double BestEcpm(const std::map<std::string, double>& table) {
  double best = 0;
  for (const auto& [uid, ecpm] : table) best = std::max(best, ecpm);
  return best;
}

void LogAdInfo(const AdDTO& ad) {
  std::string text = "Ad Data - " + ad.uid + ":\n";
  text += "  Creative ID: " + ad.creativeId + "\n";
  text += "  Ecpm: " + fmt::to_string(ad.ecpm) + "\n";
  text += fmt::format("  Start Loading Time: {0}\n", DateTimeText(ad.startLoadingTime));
  text += fmt::format("  End Loading Time: {0}\n", DateTimeText(ad.endLoadingTime));
  text += "  Ad Format: " + ad.format + "\n";
  WrapperLog().Debug(text);
}

// What one request is decided on.
struct RequestContext {
  // Higher revenue or a reached count is not enough by itself: the rewarded video must also be
  // loaded.
  bool RewardedEarnsItsTurn() const { return rewardedLoaded && (rewardedRevenueHigher || countExceeded); }
  // The second half covers a rewarded video that is the only one loaded. With neither loaded the
  // answer is false, and the request goes the way of the interstitial.
  bool PicksRewarded() const { return RewardedEarnsItsTurn() || (rewardedLoaded && !interstitialLoaded); }

  bool rewardedLoaded = false;
  bool interstitialLoaded = false;
  bool rewardedRevenueHigher = false;
  bool countExceeded = false;
};

// The first text covers both revenue and count. It has to be tested first, because PicksRewarded
// is true in that case too and would give the wrong reason.
std::string_view DecisionLine(const RequestContext& context) {
  if (context.RewardedEarnsItsTurn()) {
    return "  Decision: Pick Rewarded because it has higher revenue or Interstitial for Rewarded count "
           "exceeded.";
  }
  return context.PicksRewarded() ? "  Decision: Pick Rewarded because Interstitial is not loaded."
                                 : "  Decision: Pick Interstitial.";
}

void LogRequestContextAndDecision(const RequestContext& context) {
  std::string text = "Request Context:\n";
  text += fmt::format("  Rewarded Video Loaded: {0}\n", TrueOrFalse(context.rewardedLoaded));
  text += fmt::format("  Interstitial Loaded: {0}\n", TrueOrFalse(context.interstitialLoaded));
  text += fmt::format("  Rewarded Revenue Higher: {0}\n", TrueOrFalse(context.rewardedRevenueHigher));
  text +=
      fmt::format("  Interstitial For Rewarded Count Exceeded: {0}\n", TrueOrFalse(context.countExceeded));
  text += std::string(DecisionLine(context)) + "\n";
  WrapperLog().Debug(text);
}

// A record that is missing has nothing to track.
void Forget(std::map<std::string, double>& table, const AdRecord& shown, std::string_view name) {
  if (!shown) return;
  WrapperLog().Debug(std::string(name) + shown->uid + " was shown by Kestrane. Removing from dictionary.");
  // Erasing a uid that the table lacks does nothing, so an ad that was never recorded is harmless
  // here.
  table.erase(shown->uid);
}

void Remember(std::map<std::string, double>& table, const AdRecord& loaded) {
  if (!loaded) return;
  LogAdInfo(*loaded);
  // The uid is the key, so a second record for the same ad replaces its eCPM instead of adding an
  // entry.
  table[loaded->uid] = loaded->ecpm;
}

}  // namespace

void KestraneFullscreenAdWrapper::Initialize() {
  // When this is off, nothing is subscribed and initialized is not set, which is what sends
  // ShowFullscreenAd straight to the rewarded video.
  if (!Kestrane::Config().fullscreenAdWrapperEnabled) {
    return WrapperLog().Info(
        "Not initializing KestraneFullscreenAdWrapper because it is disabled in the config. Requests will "
        "fallback to rewarded video...");
  }

  KestraneFullscreenAdWrapper& self = Instance();
  self.initialized = true;
  Kestrane::Interstitial().Shown.Add(&self, &KestraneFullscreenAdWrapper::InterstitialOnShown);
  Kestrane::RewardedVideo().Shown.Add(&self, &KestraneFullscreenAdWrapper::RewardedVideoOnShown);
  Kestrane::Interstitial().Closed.Add(&self, &KestraneFullscreenAdWrapper::InterstitialOnClosed);
  Kestrane::Interstitial().FailedToShow.Add(&self, &KestraneFullscreenAdWrapper::InterstitialOnFailedToShow);
  Kestrane::Interstitial().AdDataObtained.Add(&self,
                                              &KestraneFullscreenAdWrapper::InterstitialOnAdDataObtained);
  Kestrane::RewardedVideo().AdDataObtained.Add(&self,
                                               &KestraneFullscreenAdWrapper::RewardedVideoOnAdDataObtained);
}

void KestraneFullscreenAdWrapper::ShowFullscreenAd(Callback<> success, Callback<> fail,
                                                   const std::string& adTag) {
  KestraneFullscreenAdWrapper& self = Instance();
  if (!self.initialized) {
    WrapperLog().Error(
        "Attempted to use ApplovinFullscreenAd ad when not initialized. Falling back to rewarded video.");
  } else if (!self.PrefersRewardedVideo()) {
    // Returning here matters, since the callbacks have been moved away and must not be passed on
    // again below.
    return self.ShowInterstitial(std::move(success), std::move(fail), adTag);
  }
  // Choosing a rewarded video starts the count again. With the default limit of 2, two
  // interstitials raise it to 2, and the next request then takes a rewarded video if one is
  // loaded.
  self.interstitialForRewardedCount = 0;
  Kestrane::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
}

void KestraneFullscreenAdWrapper::InterstitialOnShown(const AdRecord& ad) {
  Forget(interstitialDict, ad, "Interstitial ");
}

void KestraneFullscreenAdWrapper::RewardedVideoOnShown(const AdRecord& ad) {
  Forget(rewardedVideoDict, ad, "Rewarded Video ");
}

void KestraneFullscreenAdWrapper::InterstitialOnAdDataObtained(const AdRecord& ad) {
  Remember(interstitialDict, ad);
}

void KestraneFullscreenAdWrapper::RewardedVideoOnAdDataObtained(const AdRecord& ad) {
  Remember(rewardedVideoDict, ad);
}

// Gathers the state anew for each request and logs it together with the decision. A tie in eCPM
// favours the rewarded video; two empty tables also tie, at 0 each, but the video still has to be
// loaded to be picked.
bool KestraneFullscreenAdWrapper::PrefersRewardedVideo() const {
  const RequestContext context{
      .rewardedLoaded = Kestrane::RewardedVideo().IsLoaded(),
      .interstitialLoaded = Kestrane::Interstitial().IsLoaded(),
      .rewardedRevenueHigher = BestEcpm(rewardedVideoDict) >= BestEcpm(interstitialDict),
      .countExceeded =
          interstitialForRewardedCount >= Kestrane::Config().fullscreenAdWrapperIntersBeforeForcedRewarded};
  LogRequestContextAndDecision(context);
  return context.PicksRewarded();
}

void KestraneFullscreenAdWrapper::ShowInterstitial(Callback<> success, Callback<> fail,
                                                   const std::string& adTag) {
  // No event follows such a refusal, and some later close must not grant this request's reward.
  if (Kestrane::Interstitial().RefuseToShow()) return fail();

  // The callbacks and the flag are set before Show is called, so that an event raised during that
  // call already finds them.
  successCallback = std::move(success);
  failureCallback = std::move(fail);
  interForRewardedShown = true;
  ++interstitialForRewardedCount;
  // Has to come before Show: InterstitialOnShown removes the ad from the table, and the report
  // would then give the eCPM of another entry, or 0.
  ReportRepurpose();
  Kestrane::Interstitial().Show(adTag);
}

void KestraneFullscreenAdWrapper::ReportRepurpose() const {
  const auto firebase = Sorvex::Service<IFirebaseAnalyticsService>();
  // Reporting is left out without the Firebase service, and the interstitial is shown all the
  // same.
  if (!firebase) return;
  firebase->SendCustom("ad_format_repurpose",
                       {{"request_format", "rewarded_video"},
                        {"displayed_format", "interstitial"},
                        {"ecpm_interstitial", BestEcpm(interstitialDict)},
                        {"ecpm_rewardedVideo", BestEcpm(rewardedVideoDict)},
                        {"rewarded_video_loaded", TrueOrFalse(Kestrane::RewardedVideo().IsLoaded())}});
}

// The callbacks are cleared first, since the one that runs may make the next request.
void KestraneFullscreenAdWrapper::EndRequest(Callback<>& outcome) {
  // Reads and clears the flag in one step. Only the first ending of a request runs a callback, and
  // an ending with no request open is ignored.
  if (!std::exchange(interForRewardedShown, false)) return;
  // The outcome is a reference and may be one of the two fields cleared on the next line, so the
  // callback is moved to a local first.
  const Callback<> callback = std::move(outcome);
  successCallback = failureCallback = nullptr;
  callback();
}

}  // namespace morvane::sdk
