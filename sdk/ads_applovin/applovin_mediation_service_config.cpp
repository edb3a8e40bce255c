#include "sdk/ads_applovin/applovin_mediation_service_config.h"

#include "engine/core/text.h"

// A bid's size is written as [width, height].
template <>
struct morvane::Codec<morvane::platform::ApsAdSize> {
  static void Read(const Node& node, platform::ApsAdSize& size, Reader& reader) {
    if (node.Items().size() != 2) node.FailExpecting("[width, height]");
    reader.Read(node.Items()[0], size.width);
    reader.Read(node.Items()[1], size.height);
  }
};

namespace morvane::sdk {

bool RankedUnitSettings::UseRevenueOptimization() const {
  return useExtraFeatures && !Trim(fastAdUnitId).empty();
}

std::vector<std::string> RankedUnitSettings::AdUnitIds() const {
  if (!UseRevenueOptimization()) return {adUnitId};
  return {std::string(Trim(fastAdUnitId)), adUnitId};
}

std::string ApplovinMediationServiceConfig::FastBannerId() const {
  return std::string(Trim(android.fastBannerAdUnitId));
}

std::vector<std::string> ApplovinMediationServiceConfig::BannerAdUnitIds() const {
  const std::string bannerId(Trim(android.bannerAdUnitId));
  if (!UseFastBanner() || FastBannerId() == bannerId) return {bannerId};
  return {FastBannerId(), bannerId};
}

void ApplovinMediationServiceConfig::Describe(Fields& fields) {
  fields.Optional("maxSdkKey", maxSdkKey);
  android.Describe(fields, false);
  ios.Describe(fields, true);

  fields.Remote("bannerInitialPollDelay", bannerInitialPollDelay, "bannerInitialPollDelay");
  fields.Remote("bannerRevenuePollInterval", bannerRevenuePollInterval, "bannerRevenuePollInterval");
  fields.Remote("bannerForceSwitchInterval", bannerForceSwitchInterval, "bannerForceSwitchInterval");
  fields.Optional("MuteAudio", muteAudio);
  fields.Optional("VerboseLogging", verboseLogging);
  fields.Remote("AdaptiveBanner", adaptiveBanner, "adaptiveBannerEnabled");
  fields.Optional("BannerBackgroundColor", bannerBackgroundColor);

  fields.Remote("AmazonAdapterEnabled", amazonAdapterEnabled, "applovinAmazonAdapterEnabled");
  fields.Remote("AmazonBannerEnabled", amazonBannerEnabled, "applovinAmazonBannerEnabled");
  fields.Remote("AmazonInterstitialEnabled", amazonInterstitialEnabled, "applovinAmazonInterstitialEnabled");
  fields.Remote("AmazonRewardedVideoEnabled", amazonRewardedVideoEnabled,
                "applovinAmazonRewardedVideoEnabled");
  fields.Optional("AmazonBannerSize", amazonBannerSize);
  fields.Optional("AmazonVideoSize", amazonVideoSize);
  fields.Optional("AmazonVerboseLogs", amazonVerboseLogs);
  fields.Optional("AmazonCanUseGeoLocation", amazonCanUseGeoLocation);
  fields.Optional("AmazonMraidPolicy", amazonMraidPolicy);
  fields.Optional("AmazonMraidSupportedVersions", amazonMraidSupportedVersions);
}

void ApplovinMediationServiceConfig::PlatformSettings::Describe(Fields& fields, bool forIos) {
  const auto local = [&](auto& member, const char* androidName, const char* iosName) {
    fields.Optional(forIos ? iosName : androidName, member);
  };
  const auto remote = [&](auto& member, const char* androidName, const char* iosName) {
    const char* name = forIos ? iosName : androidName;
    fields.Remote(name, member, name);
  };

  remote(enableExtraBannerFeatures, "enableAndroidExtraBannerFeatures", "enableIosExtraBannerFeatures");
  local(bannerAdUnitId, "androidBannerAdUnitID", "iosBannerAdUnitID");
  local(fastBannerAdUnitId, "androidFastBannerAdUnitId", "iosFastBannerAdUnitId");
  remote(fastBannerTimeout, "androidFastBannerTimeout", "iosFastBannerTimeout");
  remote(bannerPlacement, "androidBannerPlacement", "iosBannerPlacement");
  remote(bannerVerticalOffset, "androidBannerVerticalOffset", "iosBannerVerticalOffset");

  remote(interstitial.useExtraFeatures, "enableAndroidExtraInterstitialFeatures",
         "enableIosExtraInterstitialFeatures");
  local(interstitial.adUnitId, "androidInterstitialAdUnitID", "iosInterstitialAdUnitID");
  local(interstitial.fastAdUnitId, "androidFastInterstitialAdUnitId", "iosFastInterstitialAdUnitId");
  remote(interstitial.firstAdTimeout, "androidFirstInterstitialTimeout", "iosFirstInterstitialTimeout");
  remote(interstitial.forceSwitchInterval, "androidInterstitialForceSwitchInterval",
         "iosInterstitialForceSwitchInterval");

  remote(rewardedVideo.useExtraFeatures, "enableAndroidExtraRewardedVideoFeatures",
         "enableIosExtraRewardedVideoFeatures");
  local(rewardedVideo.adUnitId, "androidRewardedVideoAdUnitID", "iosRewardedVideoAdUnitID");
  local(rewardedVideo.fastAdUnitId, "androidFastRewardedVideoAdUnitId", "iosFastRewardedVideoAdUnitId");
  remote(rewardedVideo.firstAdTimeout, "androidFirstRewardedVideoTimeout", "iosFirstRewardedVideoTimeout");
  remote(rewardedVideo.forceSwitchInterval, "androidRewardedVideoForceSwitchInterval",
         "iosRewardedVideoForceSwitchInterval");

  local(appOpenAdUnitId, "androidAppOpenAdUnitID", "iosAppOpenAdUnitID");
  local(mrecAdUnitId, "androidMrecAdUnitID", "iosMrecAdUnitID");

  local(amazonAppId, "amazonAndroidAppId", "amazonIosAppId");
  local(amazonBannerId, "amazonAndroidBannerId", "amazonIosBannerId");
  local(interstitial.amazonSlotId, "amazonAndroidInterstitialId", "amazonIosInterstitialId");
  local(rewardedVideo.amazonSlotId, "amazonAndroidRewardedVideoId", "amazonIosRewardedVideoId");
}

}  // namespace morvane::sdk
