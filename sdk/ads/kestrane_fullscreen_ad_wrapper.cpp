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

double BestEcpm(const std::map<std::string, double>& table) {
  double best = 0;
  for (const auto& [uid, ecpm] : table) best = std::max(best, ecpm);
  return best;
}

void LogAdInfo(const AdDTO& ad) {
  WrapperLog().DebugFormat(
      "Ad Data - {}:\n  Creative ID: {}\n  Ecpm: {}\n  Start Loading Time: {}\n  End Loading Time: {}\n"
      "  Ad Format: {}\n",
      ad.uid, ad.creativeId, ad.ecpm, DateTimeText(ad.startLoadingTime), DateTimeText(ad.endLoadingTime),
      ad.format);
}

// What one request is decided on.
struct RequestContext {
  bool RewardedEarnsItsTurn() const { return rewardedLoaded && (rewardedRevenueHigher || countExceeded); }
  bool PicksRewarded() const { return RewardedEarnsItsTurn() || (rewardedLoaded && !interstitialLoaded); }

  bool rewardedLoaded = false;
  bool interstitialLoaded = false;
  bool rewardedRevenueHigher = false;
  bool countExceeded = false;
};

std::string_view DecisionText(const RequestContext& context) {
  if (context.RewardedEarnsItsTurn()) {
    return "Pick Rewarded because it has higher revenue or Interstitial for Rewarded count exceeded.";
  }
  return context.PicksRewarded() ? "Pick Rewarded because Interstitial is not loaded." : "Pick Interstitial.";
}

void LogRequestContextAndDecision(const RequestContext& context) {
  WrapperLog().DebugFormat(
      "Request Context:\n  Rewarded Video Loaded: {}\n  Interstitial Loaded: {}\n  Rewarded Revenue Higher: "
      "{}\n"
      "  Interstitial For Rewarded Count Exceeded: {}\n  Decision: {}\n",
      TrueOrFalse(context.rewardedLoaded), TrueOrFalse(context.interstitialLoaded),
      TrueOrFalse(context.rewardedRevenueHigher), TrueOrFalse(context.countExceeded), DecisionText(context));
}

}  // namespace

void KestraneFullscreenAdWrapper::Initialize() {
  if (!Kestrane::Config().fullscreenAdWrapperEnabled) {
    return WrapperLog().Info(
        "Not initializing KestraneFullscreenAdWrapper because it is disabled in the config. Requests will "
        "fallback to rewarded video...");
  }

  KestraneFullscreenAdWrapper& self = Instance();
  self.initialized = true;
  self.Track(Kestrane::Interstitial(), self.interstitialDict, "Interstitial");
  self.Track(Kestrane::RewardedVideo(), self.rewardedVideoDict, "Rewarded Video");
  Kestrane::Interstitial().Closed.Add(&self, &KestraneFullscreenAdWrapper::InterstitialOnClosed);
  Kestrane::Interstitial().FailedToShow.Add(&self, &KestraneFullscreenAdWrapper::InterstitialOnFailedToShow);
}

void KestraneFullscreenAdWrapper::ShowFullscreenAd(Callback<> success, Callback<> fail,
                                                   const std::string& adTag) {
  KestraneFullscreenAdWrapper& self = Instance();
  if (!self.initialized) {
    WrapperLog().Error(
        "Attempted to use ApplovinFullscreenAd ad when not initialized. Falling back to rewarded video.");
  } else if (!self.PrefersRewardedVideo()) {
    return self.ShowInterstitial(std::move(success), std::move(fail), adTag);
  }
  self.interstitialForRewardedCount = 0;
  Kestrane::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
}

void KestraneFullscreenAdWrapper::Track(IAd& ad, EcpmTable& table, std::string_view name) {
  ad.AdDataObtained.Add(this, [&table](const AdRecord& loaded) {
    if (!loaded) return;
    LogAdInfo(*loaded);
    table[loaded->uid] = loaded->ecpm;
  });
  ad.Shown.Add(this, [&table, name](const AdRecord& shown) {
    if (!shown) return;
    WrapperLog().DebugFormat("{} {} was shown by Kestrane. Removing from dictionary.", name, shown->uid);
    table.erase(shown->uid);
  });
}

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

  successCallback = std::move(success);
  failureCallback = std::move(fail);
  ++interstitialForRewardedCount;
  ReportRepurpose();
  Kestrane::Interstitial().Show(adTag);
}

void KestraneFullscreenAdWrapper::ReportRepurpose() const {
  const auto firebase = Sorvex::Service<IFirebaseAnalyticsService>();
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
  const Callback<> callback = std::move(outcome);
  successCallback = failureCallback = nullptr;
  callback();
}

}  // namespace morvane::sdk
