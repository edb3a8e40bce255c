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

template <class Format>
const DummyAdSettings& DummyAd<Format>::Settings() const {
  return Config().*section;
}

template <class Format>
void DummyAd<Format>::SimulateLoad() {
  if (Settings().loadDelay <= 0) return FinishLoad();
  CallAfter(RealSeconds(Settings().loadDelay), {this, &DummyAd::FinishLoad});
}

template <class Format>
void DummyAd<Format>::FinishLoad() {
  isLoading = false;
  isLoaded = Settings().loadSuccessfully;
  if (!isLoaded) {
    DummyLog().ErrorFormat("Dummy {} Load Failed", name);
    return this->FailedToLoad.Raise();
  }
  DummyLog().InfoFormat("Dummy {} Loaded", name);
  this->Loaded.Raise();
  this->LoadedStatusChanged.Raise();
}

template class DummyAd<IAdFullScreen>;
template class DummyAd<IAdPartialScreen>;

void DummyFullScreenAd::Load() {
  if (isLoaded || isLoading) return;
  if (!InternetConnectionManager::IsReachable()) return FailedToLoad.Raise();
  isLoading = true;
  SimulateLoad();
}

void DummyFullScreenAd::Show(const std::string& /*adTag*/) {
  isLoaded = false;
  if (Settings().showSuccessfully) {
    DummyLog().InfoFormat("Dummy {} Shown", nameWhenShown);
    Shown.Raise(nullptr);
    DummyLog().InfoFormat("Dummy {} Closed", nameWhenShown);
    Closed.Raise(Watched());
  } else {
    DummyLog().ErrorFormat("Dummy {} is failed to be shown", nameWhenShown);
    FailedToShow.Raise();
  }
  LoadedStatusChanged.Raise();
}

bool DummyRewardedVideoAd::Watched() const {
  return Config().giveRewardAfterRewardedVideo;
}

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
  if (!Settings().showSuccessfully) return DummyLog().ErrorFormat("Dummy {} is failed to be shown", name);
  DummyLog().InfoFormat("Dummy {} is shown", name);
  isShowing = true;
  Shown.Raise(nullptr);
}

void DummyPartialScreenAd::Hide() {
  if (!isShowing) return;
  DummyLog().InfoFormat("Dummy {} is hidden", name);
  isShowing = false;
  Hidden.Raise();
}

void DummyPartialScreenAd::Destroy() {
  DummyLog().InfoFormat("Dummy {} is destroyed", name);
  isLoaded = isLoading = isShowing = false;
  isDestroyed = true;
  Destroyed.Raise();
}

}  // namespace morvane::sdk
