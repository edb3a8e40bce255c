/*
 * Ties the keys of the dummy service's settings to the members that hold them, with the same four
 * keys, differently named, for each ad format.
 */
#include "sdk/ads/dummy/dummy_mediation_service_config.h"

namespace morvane::sdk {

void DummyMediationServiceConfig::Describe(Fields& fields) {
  fields.Optional("ApplicationID", applicationId);
  fields.Optional("IsChildApp", isChildApp);
  fields.Optional("InitializeSuccessfully", initializeSuccessfully);
  fields.Optional("GiveRewardAfterRewardedVideo", giveRewardAfterRewardedVideo);

  const auto describe = [&fields](DummyAdSettings& ad, auto id, auto load, auto show, auto delay) {
    fields.Optional(id, ad.id);
    fields.Optional(load, ad.loadSuccessfully);
    fields.Optional(show, ad.showSuccessfully);
    // `ad` refers to a member of this config, so the captured reference outlives the call of the
    // lambda. The check reads the delay when it runs: -1 gets the message, 0 does not.
    fields.Optional(delay, ad.loadDelay).Check([&ad] {
      return ad.loadDelay < 0 ? "cannot be negative" : "";
    });
  };
  describe(banner, "BannerID", "LoadBannerSuccessfully", "ShowBannerSuccessfully", "LoadBannerDelay");
  describe(interstitial, "InterstitialID", "LoadInterstitialSuccessfully", "ShowInterstitialSuccessfully",
           "LoadInterstitialDelay");
  describe(rewardedVideo, "RewardedVideoID", "LoadRewardedVideoSuccessfully", "ShowRewardedVideoSuccessfully",
           "LoadRewardedVideoDelay");
  describe(appOpen, "AppOpenID", "LoadAppOpenSuccessfully", "ShowAppOpenSuccessfully", "LoadAppOpenDelay");
  describe(mrec, "MrecID", "LoadMrecSuccessfully", "ShowMrecSuccessfully", "LoadMrecDelay");
}

}  // namespace morvane::sdk
