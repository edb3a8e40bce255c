#pragma once

#include <memory>

#include "sdk/ads/kestrane.h"
#include "sdk/ads_applovin/applovin_mediation_service_config.h"
#include "sdk/foundation/framework/service.h"

namespace morvane::sdk {

// The advertising module's service for AppLovin MAX, with bids from Amazon Publisher Services. It starts both
// once consent is settled, however long that takes, and keeps MAX told of it.
class ApplovinMediationService final : public Service<ApplovinMediationService, Kestrane>,
                                       public IMediationService,
                                       public IAppOpenAdHandler,
                                       public IMrecAdHandler {
 public:
  // By which the consent module answers for AppLovin.
  static constexpr std::string_view kApplovinTemplateId = "fHczTMzX8";

  // The load hook.
  static void Inject();

  ApplovinMediationService();

  void RegisterToModule() override { Kestrane::RegisterService(Ref(this)); }
  std::string SDKVersion() const override;
  const ApplovinMediationServiceConfig* ServiceConfig() const override;
  void OpenDebugMenu() override;

  IAdPartialScreen* Banner() override { return banner.get(); }
  IAdFullScreen* Interstitial() override { return interstitial.get(); }
  IAdFullScreen* RewardedVideo() override { return rewardedVideo.get(); }
  IAdFullScreen* AppOpen() override { return appOpen.get(); }
  IAdPartialScreen* Mrec() override { return mrec.get(); }

  // An unknown answer leaves the SDK as it is.
  void SetConsent();

  // Android has no such switch.
  void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}

 private:
  void OnInitialize(ResultCallback setResult) override;
  void StartSdks();
  void InitializeAmazon();
  void OnSdkInitializedEvent(const platform::MaxSdkConfiguration& configuration);
  void InitializeAds();

  ResultCallback initEvent;

  // These three are made when the SDK has started, and so after remote configuration has had its say.
  std::unique_ptr<IAdPartialScreen> banner;
  std::unique_ptr<IAdFullScreen> interstitial;
  std::unique_ptr<IAdFullScreen> rewardedVideo;

  std::unique_ptr<IAdFullScreen> appOpen;
  std::unique_ptr<IAdPartialScreen> mrec;
};

}  // namespace morvane::sdk
