/*
 * Turns ad records into events for Firebase and Adjust. A paid impression takes a fixed path: a
 * comparison with its unit's last one, the eCPM events, the revenue itself, the running total with
 * its thresholds, and the custom events. Loads, errors and actions go to Firebase alone, through
 * one helper that puts the ad's identity first. Two things outlast a call: the last impression of
 * each unit, and the running total in `Kestrane::CumulativeRevenue`.
 */
#include "sdk/ads/kestrane_utility.h"

#include "engine/core/math.h"
#include "platform/firebase/firebase_names.h"
#include "sdk/ads/ad_texts.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

using namespace platform::firebase;

constexpr const char* kCurrency = "USD";
// Cumulative revenue thresholds are whole cents, while revenue and the running total are in
// dollars.
constexpr double kCentsPerDollar = 100;

// A paid impression as it was when it was reported. A service may write the next one into the same records.
struct RevenueDataContainer {
  // The time is left out, since two reports of the same impression differ in it. Revenue is
  // compared exactly, with no tolerance.
  bool Equals(const RevenueDataContainer& other) const {
    return ad.id == other.ad.id && ad.format == other.ad.format && ad.source == other.ad.source &&
           revenue.Revenue() == other.revenue.Revenue();
  }

  AdDTO ad;
  AdRevenueDTO revenue;
  DateTime timeStamp;
};

// By ad unit.
PerRun<std::map<std::string, RevenueDataContainer>> lastRevenueDatas;

ILog& AdsLog() {
  return Kestrane::Logger();
}

// The service to send to. Empty when there is none, or when the settings' switch for these events is off,
// which the line then says.
template <class Service>
Ref<Service> ServiceIf(bool switchedOn, std::string_view switchedOffLine) {
  // Only the switch leaves a line. An unregistered service gives an empty result in silence, so
  // callers must test what they get even when the switch is on.
  if (switchedOn) return Sorvex::Service<Service>();
  AdsLog().Info(switchedOffLine);
  return nullptr;
}

// Sends the parameters that say which ad is meant, and then the others.
void SendAboutAd(const std::string& name, const AdDTO& ad, const EventParameters& others) {
  EventParameters parameters{{ParameterAdPlatform, ad.mediationSource},
                             {ParameterAdSource, ad.source},
                             {ParameterAdUnitName, ad.id},
                             {ParameterAdFormat, ad.format}};
  // The ad's identity stays in front, and the caller's parameters follow in their own order. No
  // check is made for a name that is in both.
  parameters.insert(parameters.end(), others.begin(), others.end());
  if (const auto firebase = Sorvex::Service<IFirebaseAnalyticsService>())
    firebase->SendCustom(name, parameters);
}

// Looks back one impression only. Revenues of 0.01, 0.02 and 0.01 from one unit report nothing,
// while 0.01 three times in a row reports two errors, each with the time since the report just
// before it.
void CheckForDuplicate(const AdDTO& ad, const AdRevenueDTO& revenue) {
  const RevenueDataContainer current{ad, revenue, DateTimeUtility::UtcNow()};
  const auto last = lastRevenueDatas->find(ad.id);
  if (last != lastRevenueDatas->end() && last->second.Equals(current)) {
    const std::string elapsed = TimeSpanText(current.timeStamp - last->second.timeStamp);
    // The reason packs two values into one text, the elapsed time and the revenue, with a bar
    // between them.
    KestraneUtility::SendAdErrorData(
        ad, {fmt::format("{0}|{1}", elapsed, revenue.Revenue()), AdOpError::RevenueDuplicate});
  }
  // Stored for a duplicate too, so that the next elapsed time counts from the latest report and
  // not from the first.
  lastRevenueDatas->insert_or_assign(ad.id, current);
}

// Takes the thresholds by value because it sorts them. With thresholds 5, 20 and 10 and an eCPM of
// 12 dollars, 20 is skipped and 10 is sent. The loop then ends, unless `cumulativeEcpmEvents` is
// on, when 5 is sent as well.
void SendEcpmEvents(const AdRevenueDTO& revenue, std::vector<int> thresholds) {
  const KestraneConfig& config = Kestrane::Config();
  const double ecpmInDollar = revenue.EcpmInDollar();
  AdsLog().DebugFormat("Revenue in dollars: {0}", revenue.Revenue());
  // An eCPM equal to the maximum is refused too. Only the eCPM events are dropped: the caller
  // still sends this revenue and adds it to the total.
  if (ecpmInDollar >= config.maxEcpmThreshold) {
    return AdsLog().WarnFormat(
        "ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending this event.", ecpmInDollar,
        config.maxEcpmThreshold);
  }

  // Highest first, so that the first threshold reached is also the highest one reached. The early
  // return below depends on this order.
  std::ranges::sort(thresholds, std::greater());
  for (const int threshold : thresholds) {
    const bool below = ecpmInDollar < threshold;
    AdsLog().DebugFormat("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpmInDollar, threshold,
                         TrueOrFalse(below));
    if (below) {
      AdsLog().Debug("skipping this threshold...");
      continue;
    }
    KestraneUtility::SendEcpmEventToAdjust(threshold, revenue);
    KestraneUtility::SendEcpmEventToFirebase(threshold, revenue);
    if (!config.cumulativeEcpmEvents) return;
  }
}

// The two switches are independent, so either service can get the event without the other. Adjust
// is given the ad's tag, where Firebase is given its format and, as an extra parameter, the
// network placement.
void SendAdRevenue(const AdDTO& ad, double dollars) {
  const KestraneConfig& config = Kestrane::Config();
  if (const auto adjust = ServiceIf<IAdjustAnalyticsService>(
          config.sendAdRevenueEventsToAdjust, "Sending ad revenue events to Adjust is disabled.")) {
    adjust->SendAdRevenue(dollars, ad.source, ad.id, ad.tag, ad.mediationSource, kCurrency);
    AdsLog().DebugFormat("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}", dollars, ad.source,
                         ad.id, ad.tag, ad.mediationSource);
  }
  if (const auto firebase = ServiceIf<IFirebaseAnalyticsService>(
          config.sendAdRevenueEventsToFirebase, "Sending ad revenue events to Firebase is disabled.")) {
    firebase->SendAdImpression(dollars, ad.source, ad.id, ad.format, ad.mediationSource, kCurrency,
                               {{"ad_network_placement", ad.networkPlacement}});
    AdsLog().DebugFormat("Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}", dollars, ad.source,
                         ad.id, ad.format, ad.mediationSource);
  }
}

// The value sent is the whole running total, not the revenue of the impression that passed the
// threshold.
void SendCumulativeRevenueEvents(int threshold, double total) {
  const KestraneConfig& config = Kestrane::Config();
  AdsLog().DebugFormat("Sending the cumulative revenue events after passing threshold: {0} cents", threshold);

  if (const auto firebase = ServiceIf<IFirebaseAnalyticsService>(
          config.sendCumulativeRevenueEventsToFirebase,
          "Sending Cumulative Revenue Events to Firebase is disabled.")) {
    const std::string name = SorvexUtility::GetCumulativeRevenueEventName(threshold);
    firebase->SendCustom(name, {{ParameterCurrency, kCurrency}, {ParameterValue, total}});
    AdsLog().DebugFormat("Sent Cumulative Revenue Event to Firebase: {0}; {1} USD;", name, total);
  }
  if (const auto adjust =
          ServiceIf<IAdjustAnalyticsService>(config.sendCumulativeRevenueEventsToAdjust,
                                             "Sending Cumulative Revenue Events to Adjust is disabled.")) {
    const std::string name = SorvexUtility::GetCumulativeRevenueEventName(threshold);
    // Adjust gets two events for one threshold: this one carries the total as its amount, and the
    // next, under a name of its own, carries no amount.
    adjust->SendECPMEvent(name, total, kCurrency);
    adjust->SendCustom(SorvexUtility::GetCumulativeRevenueCountEventName(threshold));
    AdsLog().DebugFormat("Sent Cumulative Revenue Event to Adjust: {0}; {1}", name, total);
  }
}

void AddToCumulativeRevenue(double dollars, const std::vector<int>& thresholds) {
  const double previous = Kestrane::CumulativeRevenue.Get();
  const double total = previous + dollars;
  // The comparisons below use the two local values, so writing the new total first does not
  // disturb them.
  Kestrane::CumulativeRevenue.Set(total);
  AdsLog().DebugFormat("Cumulative Revenue in dollars is now: {0}", total);

  for (const int threshold : thresholds) {
    const double thresholdInDollars = threshold / kCentsPerDollar;
    // Landing exactly on the threshold counts as passing it. The next impression then starts from
    // that same amount, which is no longer below the threshold, so nothing is sent twice.
    const bool passed = previous < thresholdInDollars && total >= thresholdInDollars;
    AdsLog().DebugFormat(
        "newCumulativeRevenue: {0} >= thresholdInDollars: {1} > previousCumulativeRevenue: {2} = {3}", total,
        thresholdInDollars, previous, TrueOrFalse(passed));
    if (passed) SendCumulativeRevenueEvents(threshold, total);
  }
}

}  // namespace

// No step stops the next: the duplicate check returns nothing, and an eCPM over the maximum ends
// only its own step.
void KestraneUtility::ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue,
                                                const RevenueEvents& events) {
  CheckForDuplicate(ad, revenue);
  SendEcpmEvents(revenue, events.ecpmThresholds);
  SendAdRevenue(ad, revenue.Revenue());
  AddToCumulativeRevenue(revenue.Revenue(), events.cumulativeRevenueThresholds);
  // No switch in the settings is consulted for these names; they need only a registered Firebase
  // service.
  for (const std::string& name : events.customEventsToFirebase) {
    SendAboutAd(name, ad,
                {{ParameterValue, revenue.Revenue()},
                 {ParameterCurrency, kCurrency},
                 {"ad_tag", ad.tag},
                 {"ad_network_placement", ad.networkPlacement}});
  }
}

// Sends only when the sum equals a threshold. With a threshold of 10, 4 interstitials and 6
// rewarded videos send the event, and a sum of 11 does not. A count that is skipped over is
// therefore missed, and a second call at the same count sends again.
void KestraneUtility::SendImpressionCountEvents() {
  const int count =
      SaturatingAdd(Kestrane::InterstitialImpressionCount.Get(), Kestrane::RewardedImpressionCount.Get());
  if (std::ranges::count(Kestrane::Config().adImpressionCountEventThresholds, count) == 0) return;

  const auto send = [count](const Ref<IAnalyticsService>& service) {
    if (service) service->SendCustom(SorvexUtility::GetAdImpressionCountEventName(count));
  };
  send(Sorvex::Service<IFirebaseAnalyticsService>());
  send(Sorvex::Service<IAdjustAnalyticsService>());
}

// The event's name comes from the format in lower case, so a format written "BANNER" gives
// "banner_loaded".
void KestraneUtility::SendAdData(const AdDTO& ad) {
  SendAboutAd(LowerCased(ad.format) + "_loaded", ad,
              {{"ad_tag", ad.tag},
               {"ad_loading_duration", ad.LoadingDuration()},
               {"ad_waterfall_latency", ad.waterfallLatency}});
  AdsLog().Info("Sending ad data events to Firebase...");
}

// All errors share one event name, and the type parameter tells them apart. The duplicate check
// reports through here as well.
void KestraneUtility::SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error) {
  SendAboutAd(
      "ad_error_data", ad,
      {{"ad_tag", ad.tag}, {"ad_error_type", EnumName(error.opType)}, {"ad_error_reason", error.reason}});
}

void KestraneUtility::SendAdAction(AdAction action, const AdDTO& ad) {
  SendAboutAd("ad_" + LowerCased(EnumName(action)), ad, {{"ad_tag", ad.tag}});
}

void KestraneUtility::SendEcpmEventToAdjust(int threshold, const AdRevenueDTO& revenue) {
  // `SendEcpmEvents` has already tested this, but the method is public and so keeps the rule for
  // other callers. Reaching the threshold exactly is enough.
  if (revenue.EcpmInDollar() < threshold) return;
  const auto adjust = ServiceIf<IAdjustAnalyticsService>(Kestrane::Config().sendEcpmEventsToAdjust,
                                                         "Sending ECPM events to Adjust is disabled.");
  if (!adjust) return;

  const std::string name = SorvexUtility::GetECPMEventName(threshold);
  // The threshold shows only in the event's name. The amount is what this impression earned, not
  // its eCPM.
  adjust->SendECPMEvent(name, revenue.Revenue(), kCurrency);
  AdsLog().DebugFormat("Sent ECPM Event to Adjust: {0}; {1}", name, revenue.Revenue());
}

void KestraneUtility::SendEcpmEventToFirebase(int threshold, const AdRevenueDTO& revenue) {
  if (revenue.EcpmInDollar() < threshold) return;
  const auto firebase = ServiceIf<IFirebaseAnalyticsService>(Kestrane::Config().sendEcpmEventsToFirebase,
                                                             "Sending ECPM events to Firebase is disabled.");
  if (!firebase) return;

  const std::string name = SorvexUtility::GetECPMEventName(threshold);
  // The eCPM is cut to a whole number before it is formatted, because the format alone would
  // round: 12.9 is sent as "12", not "13".
  firebase->SendCustom(name, {{ParameterCurrency, kCurrency},
                              {ParameterValue, revenue.Revenue()},
                              {"ecpm", fmt::format("{:.0f}", std::trunc(revenue.Ecpm()))},
                              {"ecpm_cumulative", revenue.Revenue()}});
  AdsLog().DebugFormat("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}", name, revenue.Revenue(),
                       revenue.Ecpm());
}

}  // namespace morvane::sdk
