/*
 * Ties the AppLovin settings to their names in the asset, and works out which ad units are used.
 * `Describe` names the fields, and those declared with `Remote` also have a key for remote
 * configuration. Both platforms go through one function, each with its own names and its own
 * storage. The id lists put the fast unit before the default one, and leave it out when it is
 * blank or the extra features are off.
 */
#include "sdk/ads_applovin/applovin_mediation_service_config.h"

#include "engine/core/text.h"

// A bid's size is written as [width, height].
template <>
struct morvane::Codec<morvane::platform::ApsAdSize> {
  static void Read(const Node& node, platform::ApsAdSize& size, Reader& reader) {
    // The count is checked first because both items are then taken by index. [320, 50] reads as
    // width 320 and height 50.
    if (node.Items().size() != 2) node.FailExpecting("[width, height]");
    reader.Read(node.Items()[0], size.width);
    reader.Read(node.Items()[1], size.height);
  }
};

namespace morvane::sdk {

// An id of nothing but blanks counts as no fast unit.
bool RankedUnitSettings::UseRevenueOptimization() const {
  return useExtraFeatures && !Trim(fastAdUnitId).empty();
}

std::vector<std::string> RankedUnitSettings::AdUnitIds() const {
  // The list is never empty: with no default unit set, it holds one empty id. Only the fast id is
  // trimmed, so " f1 " and "d1" give "f1" and "d1", while the default id stays as stored.
  if (!UseRevenueOptimization()) return {adUnitId};
  return {std::string(Trim(fastAdUnitId)), adUnitId};
}

std::string ApplovinMediationServiceConfig::FastBannerId() const {
  return std::string(Trim(android.fastBannerAdUnitId));
}

std::vector<std::string> ApplovinMediationServiceConfig::BannerAdUnitIds() const {
  const std::string bannerId(Trim(android.bannerAdUnitId));
  // Both ids are trimmed before they are compared, so "b1 " and "b1" count as one unit and are
  // listed once.
  if (!UseFastBanner() || FastBannerId() == bannerId) return {bannerId};
  return {FastBannerId(), bannerId};
}

void ApplovinMediationServiceConfig::Describe(Fields& fields) {
  fields.Optional("_maxSdkKey", maxSdkKey);
  // Each platform fills its own member, so reading the iOS names cannot change an Android value.
  android.Describe(fields, false);
  ios.Describe(fields, true);

  // This delay has no lower limit, unlike the interval below, which must lie between 1 and 600
  // seconds.
  fields.Remote("bannerInitialPollDelay", bannerInitialPollDelay, "bannerInitialPollDelay")
      .AtMost(kLongestBannerPoll);
  fields.Remote("bannerRevenuePollInterval", bannerRevenuePollInterval, "bannerRevenuePollInterval")
      .AtLeast(kShortestBannerPoll)
      .AtMost(kLongestBannerPoll);
  fields.Remote("bannerForceSwitchInterval", bannerForceSwitchInterval, "bannerForceSwitchInterval");
  fields.Optional("MuteAudio", muteAudio);
  fields.Optional("VerboseLogging", verboseLogging);
  fields.Remote("AdaptiveBanner", adaptiveBanner, "adaptiveBannerEnabled");
  fields.Optional("BannerBackgroundColor", bannerBackgroundColor);

  // The remote keys of the Amazon switches differ from the field names: they add the prefix
  // "applovin".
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
  // Fields read through this have no remote key. The ad unit ids and the Amazon ids are among
  // them, so they come from the asset alone.
  const auto local = [&](auto& member, const char* androidName, const char* iosName) {
    fields.Optional(forIos ? iosName : androidName, member);
  };
  // A remote key is its field's name without the leading underscore.
  const auto remote = [&](auto& member, const char* androidName, const char* iosName) -> Field& {
    // "_androidFirstInterstitialTimeout" gets the key "androidFirstInterstitialTimeout", while
    // "androidBannerPlacement" has no underscore and is its own key. Renaming a field therefore
    // renames its remote key too.
    const std::string_view name = forIos ? iosName : androidName;
    return fields.Remote(name, member, std::string(name.substr(name.starts_with('_') ? 1 : 0)));
  };

  remote(enableExtraBannerFeatures, "_enableAndroidExtraBannerFeatures", "_enableIosExtraBannerFeatures");
  local(bannerAdUnitId, "_androidBannerAdUnitID", "_iosBannerAdUnitID");
  local(fastBannerAdUnitId, "androidFastBannerAdUnitId", "iosFastBannerAdUnitId");
  // Only the upper end is limited, to 30 seconds. Zero or less needs no limit, as it turns the
  // timeout off.
  remote(fastBannerTimeout, "androidFastBannerTimeout", "iosFastBannerTimeout").AtMost(kLongestFirstAdWait);
  remote(bannerPlacement, "androidBannerPlacement", "iosBannerPlacement");
  remote(bannerVerticalOffset, "androidBannerVerticalOffset", "iosBannerVerticalOffset");

  remote(interstitial.useExtraFeatures, "_enableAndroidExtraInterstitialFeatures",
         "_enableIosExtraInterstitialFeatures");
  local(interstitial.adUnitId, "_androidInterstitialAdUnitID", "_iosInterstitialAdUnitID");
  local(interstitial.fastAdUnitId, "_androidFastInterstitialAdUnitId", "_iosFastInterstitialAdUnitId");
  remote(interstitial.firstAdTimeout, "_androidFirstInterstitialTimeout", "_iosFirstInterstitialTimeout")
      .AtMost(kLongestFirstAdWait);
  // No limit is set here. Zero or less turns the forced switch off, and a field left out keeps the
  // default of its ad type, 60 seconds for the interstitial and 120 for the rewarded video.
  remote(interstitial.forceSwitchInterval, "_androidInterstitialForceSwitchInterval",
         "_iosInterstitialForceSwitchInterval");

  remote(rewardedVideo.useExtraFeatures, "_enableAndroidExtraRewardedVideoFeatures",
         "_enableIosExtraRewardedVideoFeatures");
  local(rewardedVideo.adUnitId, "_androidRewardedVideoAdUnitID", "_iosRewardedVideoAdUnitID");
  local(rewardedVideo.fastAdUnitId, "_androidFastRewardedVideoAdUnitId", "_iosFastRewardedVideoAdUnitId");
  remote(rewardedVideo.firstAdTimeout, "_androidFirstRewardedVideoTimeout", "_iosFirstRewardedVideoTimeout")
      .AtMost(kLongestFirstAdWait);
  remote(rewardedVideo.forceSwitchInterval, "_androidRewardedVideoForceSwitchInterval",
         "_iosRewardedVideoForceSwitchInterval");

  local(appOpenAdUnitId, "_androidAppOpenAdUnitID", "_iosAppOpenAdUnitID");
  local(mrecAdUnitId, "_androidMrecAdUnitID", "_iosMrecAdUnitID");

  local(amazonAppId, "_amazonAndroidAppId", "_amazonIosAppId");
  local(amazonBannerId, "_amazonAndroidBannerId", "_amazonIosBannerId");
  // These two slot ids are kept with the ad units of their type, not beside the app and banner
  // ids.
  local(interstitial.amazonSlotId, "_amazonAndroidInterstitialId", "_amazonIosInterstitialId");
  local(rewardedVideo.amazonSlotId, "_amazonAndroidRewardedVideoId", "_amazonIosRewardedVideoId");
}

}  // namespace morvane::sdk
