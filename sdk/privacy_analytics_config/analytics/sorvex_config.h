/*
 * Holds the event table and the tags and formats from which SorvexUtility builds the names of
 * numbered events.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/foundation/framework/module_config.h"
#include "sdk/privacy_analytics_config/analytics/analytics_event.h"
#include "sdk/privacy_analytics_config/analytics/number_format.h"

namespace morvane::sdk {

// The event table, and what the names of numbered events are made of.
class SorvexConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override;
  bool InternetRequired() const override { return true; }

  bool useDefaultTimeoutForServices = true;
  int customTimeoutForServices = 10;
  // The transparent `std::less<>` lets `find` take a string_view without building a string.
  std::map<std::string, AnalyticsEvent, std::less<>> events;

  // A tag is followed by its formatted number: with plain digits, 50 gives "ecpmGreaterThan50".
  std::string defaultECPMEventTag = "ecpmGreaterThan";
  NumberFormat defaultECPMEventFormatter;
  std::string defaultCumulativeRevenueEventTag = "cumulativeRevenueGreaterThan";
  NumberFormat defaultCumulativeRevenueEventFormatter;
  std::string defaultCumulativeRevenueCountEventTag = "cumulativeRevenueCountGreaterThan";
  NumberFormat defaultCumulativeRevenueCountEventFormatter;
  std::string defaultLevelEventTag = "level";
  NumberFormat defaultLevelEventFormatter;
  // Has no formatter of its own; its number is written in plain digits.
  std::string defaultAdImpressionEventTag = "adimpsx";
};

}  // namespace morvane::sdk
