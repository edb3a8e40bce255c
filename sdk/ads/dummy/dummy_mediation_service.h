#pragma once

#include "sdk/ads/dummy/dummy_ads.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/service.h"

namespace morvane::sdk {

// A mediation service without an SDK and without views, whose settings say how each load and show ends. To
// use it, put its `OnLoad` before the real service's.
class DummyMediationService final : public Service<DummyMediationService, Kestrane>,
                                    public IMediationService,
                                    public IAppOpenAdHandler {
 public:
  DummyMediationService() : Service("Kestrane-Dummy") {}

  void RegisterToModule() override { Kestrane::RegisterService(Ref(this)); }
  std::string SDKVersion() const override { return "1.0.0"; }
  const DummyMediationServiceConfig* ServiceConfig() const override;
  void OpenDebugMenu() override {}

  IAdPartialScreen* Banner() override { return &banner; }
  IAdFullScreen* Interstitial() override { return &interstitial; }
  IAdFullScreen* RewardedVideo() override { return &rewardedVideo; }
  IAdFullScreen* AppOpen() override { return &appOpen; }

  // The module is not offered this one.
  IAdPartialScreen* Mrec() { return &mrec; }

 private:
  void OnInitialize(ResultCallback setResult) override;

  DummyBannerAd banner;
  DummyInterstitialAd interstitial;
  DummyRewardedVideoAd rewardedVideo;
  DummyAppOpenAd appOpen;
  DummyMrecAd mrec;
  InitializationResult initState = InitializationResult::NotInitialized;  // Of its own start.
};

}  // namespace morvane::sdk
