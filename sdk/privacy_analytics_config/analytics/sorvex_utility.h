#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::sdk {

class IAdjustAnalyticsService;

// Reads the event table, and builds the names of numbered events.
class SorvexUtility {
 public:
  // What that service is sent for the name. A name without a row comes back as it is, after a warning.
  template <class TService>
  static std::string GetToken(std::string_view eventName) {
    const bool forAdjust = std::same_as<TService, IAdjustAnalyticsService>;
    return LookUpToken(eventName, forAdjust ? &AnalyticsEvent::adjustToken : &AnalyticsEvent::token);
  }

  static std::optional<ConversionValue> TryGetConversionValue(std::string_view eventName);

  // "level12_start"
  static std::string GetLevelEventName(std::integral auto level, std::string_view eventType) {
    const SorvexConfig& config = Sorvex::Config();
    return fmt::format("{}{}_{}", config.defaultLevelEventTag,
                       config.defaultLevelEventFormatter.Format(level), eventType);
  }

  static std::string GetECPMEventName(int ecpm);
  static std::string GetCumulativeRevenueEventName(int revenueInCents);
  static std::string GetCumulativeRevenueCountEventName(int count);
  static std::string GetAdImpressionCountEventName(int impressionCountThreshold);

 private:
  static std::string LookUpToken(std::string_view eventName, std::string AnalyticsEvent::* column);
};

}  // namespace morvane::sdk
