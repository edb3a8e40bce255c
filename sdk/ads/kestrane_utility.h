#pragma once

#include "sdk/ads/contract/ad_records.h"
#include "sdk/ads/kestrane_config.h"

namespace morvane::sdk {

// Reports ads to analytics. A send for which no analytics service is registered is skipped.
class KestraneUtility {
 public:
  // For each paid impression. One that repeats its unit's last is reported as an error, and still counts.
  static void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue,
                                        const RevenueEvents& events);

  // After each impression that changes the number of interstitials and rewarded videos seen.
  static void SendImpressionCountEvents();

  static void SendAdData(const AdDTO& ad);
  static void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error);
  static void SendAdAction(AdAction action, const AdDTO& ad);

  // These send the event of one eCPM threshold, in US dollars, if the impression reaches it.
  static void SendEcpmEventToAdjust(int threshold, const AdRevenueDTO& revenue);
  static void SendEcpmEventToFirebase(int threshold, const AdRevenueDTO& revenue);
};

}  // namespace morvane::sdk
