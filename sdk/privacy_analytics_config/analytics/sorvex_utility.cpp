/*
 * Looks up event rows by name and joins tags with numbers, reading the module's config anew on
 * each call. Token and conversion lookups share one row search but treat a missing row
 * differently: the first falls back to the name, the second gives nothing.
 */
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"

namespace morvane::sdk {
namespace {

// The pointer leads into the config's own map, so use it at once and don't keep it.
const AnalyticsEvent* FindRow(std::string_view eventName) {
  const auto found = Sorvex::Config().events.find(eventName);
  return eventName.empty() || found == Sorvex::Config().events.end() ? nullptr : &found->second;
}

}  // namespace

// The member pointer selects the column to return. An empty name gives the empty text without a
// warning, and a row that exists returns its column even when that is empty.
std::string SorvexUtility::LookUpToken(std::string_view eventName, std::string AnalyticsEvent::* column) {
  if (eventName.empty()) return "";
  if (const AnalyticsEvent* row = FindRow(eventName)) return row->*column;
  Sorvex::Logger().Warn(
      fmt::format("Event {0} not found in Sorvex.Config.events. Returning {0}.", eventName));
  return std::string(eventName);
}

// Nothing is returned both for a name without a row and for a row that is not a conversion event,
// and neither case is logged.
std::optional<ConversionValue> SorvexUtility::TryGetConversionValue(std::string_view eventName) {
  const AnalyticsEvent* row = FindRow(eventName);
  if (!row || !row->isConversionEvent) return std::nullopt;
  return row->conversionValue;
}

std::string SorvexUtility::GetECPMEventName(int ecpm) {
  const SorvexConfig& config = Sorvex::Config();
  return config.defaultECPMEventTag + config.defaultECPMEventFormatter.Format(ecpm);
}

// The number stays in cents: 150 in plain digits gives "cumulativeRevenueGreaterThan150", not
// 1.50.
std::string SorvexUtility::GetCumulativeRevenueEventName(int revenueInCents) {
  const SorvexConfig& config = Sorvex::Config();
  return config.defaultCumulativeRevenueEventTag +
         config.defaultCumulativeRevenueEventFormatter.Format(revenueInCents);
}

std::string SorvexUtility::GetCumulativeRevenueCountEventName(int count) {
  const SorvexConfig& config = Sorvex::Config();
  return config.defaultCumulativeRevenueCountEventTag +
         config.defaultCumulativeRevenueCountEventFormatter.Format(count);
}

// No NumberFormat is applied, so 5 always follows the tag as a bare "5".
std::string SorvexUtility::GetAdImpressionCountEventName(int impressionCountThreshold) {
  return fmt::format("{0}{1}", Sorvex::Config().defaultAdImpressionEventTag, impressionCountThreshold);
}

}  // namespace morvane::sdk
