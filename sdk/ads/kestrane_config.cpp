/*
 * Binds the settings of the advertising module to their names through the Fields object that is
 * passed in. Describe is the entry point and hands the same object on to DescribeLoading and
 * DescribeReporting, so the order of the calls is the order in which fields are registered. Remote
 * and RemoteJson take a second name, the remote key, while Optional takes none. Threshold lists
 * also carry a check that turns each number into an event name and looks it up in the Sorvex
 * configuration.
 */
#include "sdk/ads/kestrane_config.h"

#include "sdk/player_services/inventory/item.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"

namespace morvane::sdk {
namespace {

using EventNamer = std::string (*)(int threshold);

// The content check complains of a threshold whose events the analytics table does not have.
void DescribeThresholds(Fields& fields, std::string_view name, std::vector<int>& thresholds,
                        std::vector<EventNamer> namers) {
  // The check holds the list by reference and so sees its contents at the time it runs, not those
  // at registration; the config object has to outlive it. The namers are a parameter of this
  // function and are therefore moved into the lambda.
  fields.Optional(name, thresholds).Check([&thresholds, namers = std::move(namers)]() -> std::string {
    // Without a Sorvex configuration there is no table to compare with, so the check passes. This
    // has to come before the loop, which reads that configuration.
    if (!Sorvex::FindConfig()) return {};
    for (const int threshold : thresholds) {
      for (const EventNamer namer : namers) {
        // Each threshold goes through each namer, and the first missing name ends the check. The
        // default list of five cumulative thresholds with two namers makes up to 10 lookups. An
        // empty list makes none and passes.
        const std::string event = namer(threshold);
        if (!Sorvex::Config().events.contains(event))
          return fmt::format("the analytics events lack '{}'", event);
      }
    }
    return {};
  });
}

// Registers the three lists of one format. The names come from the caller because they don't
// follow a single pattern that could be built from the format.
void DescribeEvents(Fields& fields, RevenueEvents& events, std::string_view ecpm, std::string_view cumulative,
                    std::string_view custom) {
  DescribeThresholds(fields, ecpm, events.ecpmThresholds, {SorvexUtility::GetECPMEventName});
  // Two namers, so a threshold such as 50 needs both its revenue event and its count event in the
  // table.
  DescribeThresholds(
      fields, cumulative, events.cumulativeRevenueThresholds,
      {SorvexUtility::GetCumulativeRevenueEventName, SorvexUtility::GetCumulativeRevenueCountEventName});
  // These are event names already, not numbers, and they are registered without a check against
  // the table.
  fields.Optional(custom, events.customEventsToFirebase);
}

}  // namespace

void KestraneConfig::Describe(Fields& fields) {
  fields.Remote("Enabled", enabled, "adsEnabled");
  // Optional to the reader of the fields, but the check still reports a missing item. An empty
  // text means there is no complaint, as in the threshold check.
  fields.Optional("noAdsItem", noAdsItem).Check([this] {
    return noAdsItem ? "" : "must name the ad-free item";
  });
  DescribeLoading(fields);
  DescribeReporting(fields);
  fields.Remote("FullscreenAdWrapperEnabled", fullscreenAdWrapperEnabled, "fullscreenAdWrapperEnabled");
  fields.Remote("FullscreenAdWrapperIntersBeforeForcedRewarded",
                fullscreenAdWrapperIntersBeforeForcedRewarded,
                "fullscreenAdWrapperIntersBeforeForcedRewarded");
  fields.Remote("OpenMediationDebuggerOnTestDevices", openMediationDebuggerOnTestDevices,
                "openMediationDebuggerOnTestDevices");
  fields.RemoteJson("TestDeviceIds", testDeviceIds, "adsTestDevices");
}

// Covers loading after init and after close, and the show caps. A setting added here needs its
// member, its field name and its remote key kept in step, as the three are separate arguments that
// the compiler can't compare.
void KestraneConfig::DescribeLoading(Fields& fields) {
  fields.Remote("AutoLoadBannerAfterInit", autoLoadBannerAfterInit, "autoLoadBannerAfterInit");
  fields.Remote("AutoShowBannerAfterLoad", autoShowBannerAfterLoad, "autoShowBannerAfterLoad");

  fields.Remote("AutoLoadInterstitialAfterInit", autoLoadInterstitialAfterInit,
                "autoLoadInterstitialAfterInit");
  fields.Remote("AutoLoadInterstitialAfterClose", autoLoadInterstitialAfterClose,
                "autoLoadInterstitialAfterClose");
  fields.Remote("FirstInterstitialShowCap", firstInterstitialShowCap, "firstInterstitialShowCap");
  fields.Remote("RewardedVideoInterstitialCap", rewardedVideoInterstitialCap, "rewardedVideoInterstitialCap");
  fields.Remote("InterstitialShowCap", interstitialShowCap, "interstitialShowCap");

  fields.Remote("AutoLoadRewardedVideoAfterInit", autoLoadRewardedVideoAfterInit,
                "autoLoadRewardedVideoAfterInit");
  fields.Remote("AutoLoadRewardedVideoAfterClose", autoLoadRewardedVideoAfterClose,
                "autoLoadRewardedVideoAfterClose");

  fields.Remote("AutoLoadAppOpenAfterInit", autoLoadAppOpenAfterInit, "autoLoadAppOpenAfterInit");
  fields.Remote("AutoLoadAppOpenAfterClose", autoLoadAppOpenAfterClose, "autoLoadAppOpenAfterClose");
  fields.Remote("FirstAppOpenShowCap", firstAppOpenShowCap, "firstAppOpenShowCap");
  fields.Remote("AppOpenShowCap", appOpenShowCap, "appOpenShowCap");

  fields.Remote("AutoLoadMrecAfterInit", autoLoadMrecAfterInit, "autoLoadMrecAfterInit");
}

// The five formats share DescribeEvents, and the settings after them apply across formats.
void KestraneConfig::DescribeReporting(Fields& fields) {
  DescribeEvents(fields, bannerRevenueEvents, "BannerEcpmEventThresholds",
                 "BannerCumulativeRevenueEventThresholds", "CustomBannerRevenueEventsToFirebase");
  DescribeEvents(fields, interstitialRevenueEvents, "InterstitialEcpmEventThresholds",
                 "InterstitialCumulativeRevenueEventThresholds", "CustomInterstitialRevenueEventsToFirebase");
  DescribeEvents(fields, rewardedVideoRevenueEvents, "RewardedVideoEcpmEventThresholds",
                 "RewardedVideoCumulativeRevenueEventThresholds",
                 "CustomRewardedVideoRevenueEventsToFirebase");
  DescribeEvents(fields, appOpenRevenueEvents, "AppOpenEcpmEventThresholds",
                 "AppOpenCumulativeRevenueEventThresholds", "CustomAppOpenRevenueEventsToFirebase");
  DescribeEvents(fields, mrecRevenueEvents, "MrecEcpmEventThresholds", "MrecCumulativeRevenueEventThresholds",
                 "CustomMrecRevenueEventsToFirebase");
  // This list belongs to no single format, so it calls the helper directly, with one namer: the
  // defaults 30 and 50 need two events.
  DescribeThresholds(fields, "AdImpressionCountEventThresholds", adImpressionCountEventThresholds,
                     {SorvexUtility::GetAdImpressionCountEventName});

  fields.Optional("CumulativeEcpmEvents", cumulativeEcpmEvents);
  fields.Optional("MaxEcpmThreshold", maxEcpmThreshold);
  fields.Remote("SendEcpmEventsToAdjust", sendEcpmEventsToAdjust, "sendEcpmEventsToAdjust");
  fields.Remote("SendAdRevenueEventsToAdjust", sendAdRevenueEventsToAdjust, "sendAdRevenueEventsToAdjust");
  fields.Remote("SendCumulativeRevenueEventsToAdjust", sendCumulativeRevenueEventsToAdjust,
                "sendCumulativeRevenueEventsToAdjust");
  fields.Remote("SendEcpmEventsToFirebase", sendEcpmEventsToFirebase, "sendEcpmEventsToFirebase");
  fields.Remote("SendAdRevenueEventsToFirebase", sendAdRevenueEventsToFirebase,
                "sendAdRevenueEventsToFirebase");
  fields.Remote("SendCumulativeRevenueEventsToFirebase", sendCumulativeRevenueEventsToFirebase,
                "sendCumulativeRevenueEventsToFirebase");
}

}  // namespace morvane::sdk
