#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

class Item;

// The events that the paid impressions of one format send, beside those that all formats send.
struct RevenueEvents {
  std::vector<int> ecpmThresholds{100, 500, 1000};                       // In US dollars.
  std::vector<int> cumulativeRevenueThresholds{50, 100, 200, 300, 500};  // In US cents, of all formats.
  std::vector<std::string> customEventsToFirebase;
};

// The settings of the advertising module. Caps are in seconds, and one of 0 or less is none.
class KestraneConfig final : public ModuleConfig {
 public:
  static constexpr const char* kTotalRevenueEvent = "ad_revenue_total";

  void Describe(Fields& fields) override;
  bool InternetRequired() const override { return true; }

  // Owning this item turns off every format but the rewarded video.
  const Ref<Item>& NoAdsItem() const { return noAdsItem; }

  bool autoLoadBannerAfterInit = true;
  bool autoShowBannerAfterLoad = true;
  RevenueEvents bannerRevenueEvents;

  bool autoLoadInterstitialAfterInit = true;
  bool autoLoadInterstitialAfterClose = true;  // Also decides whether a close starts the cap.
  int firstInterstitialShowCap = 0;            // From the start of the first session.
  int rewardedVideoInterstitialCap = 0;        // From the close of a rewarded video.
  int interstitialShowCap = 0;                 // From the close of an interstitial.
  RevenueEvents interstitialRevenueEvents{.customEventsToFirebase = {kTotalRevenueEvent}};

  bool autoLoadRewardedVideoAfterInit = true;
  bool autoLoadRewardedVideoAfterClose = true;
  RevenueEvents rewardedVideoRevenueEvents{.customEventsToFirebase = {kTotalRevenueEvent}};

  bool autoLoadAppOpenAfterInit = false;
  bool autoLoadAppOpenAfterClose = true;
  int firstAppOpenShowCap = 0;
  int appOpenShowCap = 0;
  RevenueEvents appOpenRevenueEvents{.customEventsToFirebase = {kTotalRevenueEvent}};

  bool autoLoadMrecAfterInit = true;  // Only the debug panel reads it.
  RevenueEvents mrecRevenueEvents;

  bool fullscreenAdWrapperEnabled = true;
  int fullscreenAdWrapperIntersBeforeForcedRewarded = 2;

  bool cumulativeEcpmEvents = true;  // Every threshold reached sends its event, not just the highest.
  int maxEcpmThreshold = 2500;       // In US dollars. From here on an eCPM is not believed.
  bool sendEcpmEventsToAdjust = true;
  bool sendAdRevenueEventsToAdjust = true;
  bool sendCumulativeRevenueEventsToAdjust = true;
  bool sendEcpmEventsToFirebase = true;
  bool sendAdRevenueEventsToFirebase = true;
  bool sendCumulativeRevenueEventsToFirebase = true;

  bool openMediationDebuggerOnTestDevices = false;
  std::vector<std::string> testDeviceIds;                     // Advertising ids.
  std::vector<int> adImpressionCountEventThresholds{30, 50};  // Of interstitials and rewarded videos.

 private:
  void DescribeLoading(Fields& fields);
  void DescribeReporting(Fields& fields);

  Ref<Item> noAdsItem;
};

}  // namespace morvane::sdk
