/*
 * Holds back interstitials and app open ads until a next show time that is kept in the module's
 * store. A request to show goes to the service's ad only if the facade accepts it and the cap has
 * run out; otherwise it ends as a refusal or a failed show. A close can move the time on and load
 * the next ad. The two concrete classes supply the keys, settings, texts and the service's ad, and
 * the interstitial also keeps the banner away while it is up.
 */
#include "sdk/ads/facades/capped_facades.h"

#include "sdk/ads/ad_texts.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "sdk/foundation/secure_store/cofferly.h"

namespace morvane::sdk {

void CappedFacade::Show(const std::string& adTag) {
  if (RefuseToShow()) return;
  // A capped request takes the same path as a failure reported by the service; `OnFailedToShow`
  // asks for the cap again to tell them apart.
  if (IsCapped()) return OnFailedToShow();
  Current()->Show(adTag);
}

double CappedFacade::Cooldown() const {
  // In this order: without a stored time the first is a reading of the clock too, and must not be the later.
  const DateTime next = NextShowTime();
  // Negative once the time has passed: a next show time of 10 seconds ago gives -10.
  return ToSeconds(next - DateTimeUtility::UtcNow());
}

DateTime CappedFacade::NextShowTime() const {
  return Kestrane::Cofferly().Get(cap.nextShowTimeKey, DateTimeUtility::UtcNow());
}

void CappedFacade::SetNextShowTime(DateTime time) {
  Kestrane::Cofferly().Set(cap.nextShowTimeKey, time);
}

void CappedFacade::OnInitialized() {
  if (Kestrane::FirstSession.Get()) HoldBackFor(Kestrane::Config().*cap.firstShowCap);
  LogNextShowTime();
}

void CappedFacade::OnFailedToShow() {
  FailedToShow.Raise();
  if (IsCapped()) {
    LogCapped(Cooldown());
    Capped.Raise();
  } else if (Kestrane::Config().*cap.autoLoadAfterClose) {
    Load();
  }
}

void CappedFacade::OnClosed(bool /*watched*/) {
  const KestraneConfig& config = Kestrane::Config();
  if (config.*cap.autoLoadAfterClose) {
    // The cap is renewed before `Closed` is raised, so a listener that asks for another show at
    // once already meets the new wait.
    HoldBackFor(config.*cap.showCap);
    LogNextShowTime();
  }

  // The interstitial brings the banner back here, ahead of the listeners to the close.
  BeforeClosed();
  Closed.Raise(true);

  if (config.*cap.autoLoadAfterClose) {
    Kestrane::Logger().Debug(cap.autoLoadMessage);
    Load();
  }
}

// Replaces the stored time even if that was later. At 12:00:00, 30 seconds give 12:00:30.
void CappedFacade::HoldBackFor(int seconds) {
  SetNextShowTime(DateTimeUtility::UtcNow() + std::chrono::seconds(seconds));
}

void CappedFacade::LogNextShowTime() const {
  Kestrane::Logger().Debug(std::string(cap.nextShowTimeLog) + DateTimeText(NextShowTime()));
}

InterstitialAd::InterstitialAd()
    : CappedFacade({.refusals = {.disabled = "Interstitial is disabled",
                                 .alreadyLoaded = "Interstitial is already loaded",
                                 .alreadyShowing = "Interstitial is already showing"},
                    .retryName = "InterstitialAd",
                    .revenueEvents = &KestraneConfig::interstitialRevenueEvents,
                    .impressionCount = &Kestrane::InterstitialImpressionCount,
                    .sendsImpressionCountEvents = true},
                   {.nextShowTimeKey = "InterstitialAdNextShowTime",
                    .nextShowTimeLog = "InterstitialAdNextShowTime is ",
                    .firstShowCap = &KestraneConfig::firstInterstitialShowCap,
                    .showCap = &KestraneConfig::interstitialShowCap,
                    .autoLoadAfterClose = &KestraneConfig::autoLoadInterstitialAfterClose,
                    .autoLoadMessage =
                        "AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically."}) {}

IAdFullScreen* InterstitialAd::Current() const {
  return Kestrane::ServiceAd(&IInterstitialAdHandler::Interstitial);
}

void InterstitialAd::LogCapped(double cooldown) const {
  Kestrane::Logger().WarnFormat("Won't show interstitial. Wait {0} seconds...", cooldown);
}

// The banner goes only when the ad has really come up, so a show refused by the cap leaves it
// alone.
void InterstitialAd::OnShown(const AdRecord& ad) {
  Shown.Raise(ad);
  HideBanner();
}

// Without an impression count the facade skips the counting, and it sends no count events for this
// format; revenue is still processed.
AppOpenAd::AppOpenAd()
    : CappedFacade(
          {.refusals = {.disabled = "App open is disabled",
                        .alreadyLoaded = "App open is already loaded",
                        .alreadyShowing = "App open is already showing"},
           .retryName = "AppOpenAd",
           .revenueEvents = &KestraneConfig::appOpenRevenueEvents},
          {.nextShowTimeKey = "AppOpenAdNextShowTime",
           .nextShowTimeLog = "AppOpenAdNextShowTime is ",
           .firstShowCap = &KestraneConfig::firstAppOpenShowCap,
           .showCap = &KestraneConfig::appOpenShowCap,
           .autoLoadAfterClose = &KestraneConfig::autoLoadAppOpenAfterClose,
           .autoLoadMessage = "AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically."}) {}

IAdFullScreen* AppOpenAd::Current() const {
  return Kestrane::ServiceAd(&IAppOpenAdHandler::AppOpen);
}

void AppOpenAd::LogCapped(double cooldown) const {
  Kestrane::Logger().ErrorFormat("Can't show open ads. Wait {0} seconds...", cooldown);
}

}  // namespace morvane::sdk
