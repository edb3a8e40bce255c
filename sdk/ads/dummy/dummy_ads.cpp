/*
 * Plays out the loads and shows of ads from configured outcomes, with log lines and events in
 * place of real ads. A load runs from `Load` through `SimulateLoad` to `FinishLoad`, at once or
 * after a delay, and the flags are set before the events that report them. Each concrete format
 * supplies only its texts and its section of the configuration, and the rewarded video also its
 * own answer to `Watched`.
 */
#include "sdk/ads/dummy/dummy_ads.h"

#include "sdk/ads/dummy/dummy_mediation_service.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"

namespace morvane::sdk {
namespace {

const DummyMediationServiceConfig& Config() {
  return *QVUtility::LoadConfig<DummyMediationServiceConfig>();
}
ILog& DummyLog() {
  return DummyMediationService::Instance().Logger();
}

}  // namespace

// Looked up at each use, so the outcome of a delayed load is read when it finishes, not when it
// starts.
template <class Format>
const DummyAdSettings& DummyAd<Format>::Settings() const {
  return Config().*section;
}

template <class Format>
void DummyAd<Format>::SimulateLoad() {
  // Without a delay the events are raised before `Load` returns, so a caller must have subscribed
  // by then.
  if (Settings().loadDelay <= 0) return FinishLoad();
  CallAfter(RealSeconds(Settings().loadDelay), {this, &DummyAd::FinishLoad});
}

template <class Format>
void DummyAd<Format>::FinishLoad() {
  isLoading = false;
  isLoaded = Settings().loadSuccessfully;
  // A failure raises `FailedToLoad` alone; `LoadedStatusChanged` follows only a success here.
  if (!isLoaded) {
    DummyLog().Error(texts.loadFailed);
    return this->FailedToLoad.Raise();
  }
  DummyLog().Info(texts.loaded);
  this->Loaded.Raise();
  this->LoadedStatusChanged.Raise();
}

// The template's bodies are in this file, so other files can link only to the formats instantiated
// here, after the definitions.
template class DummyAd<IAdFullScreen>;
template class DummyAd<IAdPartialScreen>;

// A repeated call while loaded or loading is ignored without an event. Offline, the failure is
// raised at once and no flag changes.
void DummyFullScreenAd::Load() {
  if (isLoaded || isLoading) return;
  if (!InternetConnectionManager::IsReachable()) return FailedToLoad.Raise();
  isLoading = true;
  SimulateLoad();
}

void DummyFullScreenAd::Show(const std::string& /*adTag*/) {
  // Cleared before any event, so that a handler of `Closed` can call `Load` for the next ad;
  // `Load` would ignore it otherwise.
  isLoaded = false;
  if (Settings().showSuccessfully) {
    DummyLog().Info(texts.shown);
    Shown.Raise(nullptr);
    DummyLog().Info(texts.closed);
    Closed.Raise(Watched());
  } else {
    DummyLog().Error(texts.showFailed);
    FailedToShow.Raise();
  }
  // Comes last on both paths. If a handler has already loaded again without delay, `IsLoaded` is
  // true by now, so listeners should ask for it.
  LoadedStatusChanged.Raise();
}

// The member pointer picks the section that `Settings` reads. Texts not named here stay empty.
DummyBannerAd::DummyBannerAd()
    : DummyPartialScreenAd({.loaded = "Dummy Banner Loaded",
                            .loadFailed = "Dummy Banner Load Failed",
                            .shown = "Dummy Banner is shown",
                            .showFailed = "Dummy Banner is failed to be shown",
                            .hidden = "Dummy Banner is hidden",
                            .destroyed = "Dummy Banner is destroyed"},
                           &DummyMediationServiceConfig::banner) {}

DummyInterstitialAd::DummyInterstitialAd()
    : DummyFullScreenAd({.loaded = "Dummy Interstitial Loaded",
                         .loadFailed = "Dummy Interstitial Load Failed",
                         .shown = "Dummy Interstitial Shown",
                         .closed = "Dummy Interstitial Closed",
                         .showFailed = "Dummy Interstitial is failed to be shown"},
                        &DummyMediationServiceConfig::interstitial) {}

DummyRewardedVideoAd::DummyRewardedVideoAd()
    : DummyFullScreenAd({.loaded = "Dummy Rewarded Video Loaded",
                         .loadFailed = "Dummy Rewarded Video Load Failed",
                         .shown = "Dummy Rewarded Video Shown",
                         .closed = "Dummy Rewarded Video Closed",
                         .showFailed = "Dummy Rewarded Video is failed to be shown"},
                        &DummyMediationServiceConfig::rewardedVideo) {}

DummyAppOpenAd::DummyAppOpenAd()
    : DummyFullScreenAd({.loaded = "Dummy App Open Loaded",
                         .loadFailed = "Dummy App Open Load Failed",
                         .shown = "Dummy AppOpen Shown",
                         .closed = "Dummy AppOpen Closed",
                         .showFailed = "Dummy AppOpen is failed to be shown"},
                        &DummyMediationServiceConfig::appOpen) {}

DummyMrecAd::DummyMrecAd()
    : DummyPartialScreenAd({.loaded = "Dummy Mrec Loaded",
                            .loadFailed = "Dummy Mrec Load Failed",
                            .shown = "Dummy Mrec is shown",
                            .showFailed = "Dummy Mrec is failed to be shown",
                            .hidden = "Dummy Mrec is hidden",
                            .destroyed = "Dummy Mrec is destroyed"},
                           &DummyMediationServiceConfig::mrec) {}

// Becomes the argument of `Closed`, so false plays a video that was closed without its reward.
bool DummyRewardedVideoAd::Watched() const {
  return Config().giveRewardAfterRewardedVideo;
}

// Unlike a full-screen ad, this one starts over even when loaded, and a load is what ends the
// destroyed state. Offline, `LoadedStatusChanged` comes twice, with `IsLoading` first true and
// then false, before `FailedToLoad`.
void DummyPartialScreenAd::Load() {
  isLoaded = isShowing = isDestroyed = false;
  isLoading = true;
  LoadedStatusChanged.Raise();
  if (InternetConnectionManager::IsReachable()) return SimulateLoad();

  isLoading = false;
  LoadedStatusChanged.Raise();
  FailedToLoad.Raise();
}

void DummyPartialScreenAd::Show(const std::string& /*adTag*/) {
  // A view has no event for a failed show, so the log is the only trace.
  if (!Settings().showSuccessfully) return DummyLog().Error(texts.showFailed);
  DummyLog().Info(texts.shown);
  isShowing = true;
  Shown.Raise(nullptr);
}

// Keeps `isLoaded`, so the view can be shown again without a load. Hiding a view that is not
// showing raises nothing.
void DummyPartialScreenAd::Hide() {
  if (!isShowing) return;
  DummyLog().Info(texts.hidden);
  isShowing = false;
  Hidden.Raise();
}

// Raises `Destroyed` at every call, and no `Hidden` even if the view was showing.
void DummyPartialScreenAd::Destroy() {
  DummyLog().Info(texts.destroyed);
  isLoaded = isLoading = isShowing = false;
  isDestroyed = true;
  Destroyed.Raise();
}

}  // namespace morvane::sdk
