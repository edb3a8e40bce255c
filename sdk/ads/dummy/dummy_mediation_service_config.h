#pragma once

#include "engine/content/fields.h"
#include "sdk/ads/contract/mediation_service.h"

namespace morvane::sdk {

// How the dummy ad of one format behaves.
struct DummyAdSettings {
  std::string id;
  bool loadSuccessfully = true;
  bool showSuccessfully = true;
  int loadDelay = 3;  // In seconds. Without one, a load has ended when it returns.
};

// The settings of the dummy mediation service.
class DummyMediationServiceConfig final : public Asset,
                                          public IMediationServiceConfig,
                                          public IAppOpenAdConfig,
                                          public IMrecAdConfig {
 public:
  void Describe(Fields& fields) override;

  std::string ApplicationID() const override { return applicationId; }
  std::string BannerID() const override { return banner.id; }
  std::string InterstitialID() const override { return interstitial.id; }
  std::string RewardedVideoID() const override { return rewardedVideo.id; }
  std::string AppOpenID() const override { return appOpen.id; }
  std::string MrecID() const override { return mrec.id; }
  bool IsChildApp() const override { return isChildApp; }

  std::string applicationId;
  bool isChildApp = false;
  bool initializeSuccessfully = true;
  bool giveRewardAfterRewardedVideo = true;
  DummyAdSettings banner;
  DummyAdSettings interstitial;
  DummyAdSettings rewardedVideo;
  DummyAdSettings appOpen;
  DummyAdSettings mrec;
};

}  // namespace morvane::sdk
