/*
 * Binds the keys of the module's content to the config's fields, and rejects an event table with
 * unusable names.
 */
#include "sdk/privacy_analytics_config/analytics/sorvex_config.h"

namespace morvane::sdk {

void SorvexConfig::Describe(Fields& fields) {
  fields.Optional("UseDefaultTimeoutForServices", useDefaultTimeoutForServices);
  fields.Optional("CustomTimeoutForServices", customTimeoutForServices);
  // The check returns the complaint, or the empty text when every name passes.
  fields.Optional("events", events).Check([this]() -> std::string {
    for (const auto& [name, row] : events) {
      // Rows are found by their exact name, so a row saved as "HintUse " would not match
      // "HintUse", and the lookup treats an empty name as having no row.
      if (name.empty() || Trim(name) != name) return fmt::format("the name \"{}\" is empty or padded", name);
    }
    return "";
  });
  fields.Optional("DefaultECPMEventTag", defaultECPMEventTag);
  // Formatters are read through the NumberFormat codec, so "D3" makes 7 appear as "007" after the
  // tag.
  fields.Optional("DefaultECPMEventFormatter", defaultECPMEventFormatter);
  fields.Optional("DefaultCumulativeRevenueEventTag", defaultCumulativeRevenueEventTag);
  fields.Optional("DefaultCumulativeRevenueEventFormatter", defaultCumulativeRevenueEventFormatter);
  fields.Optional("DefaultCumulativeRevenueCountEventTag", defaultCumulativeRevenueCountEventTag);
  fields.Optional("DefaultCumulativeRevenueCountEventFormatter", defaultCumulativeRevenueCountEventFormatter);
  fields.Optional("DefaultLevelEventTag", defaultLevelEventTag);
  fields.Optional("DefaultLevelEventFormatter", defaultLevelEventFormatter);
  fields.Optional("DefaultAdImpressionEventTag", defaultAdImpressionEventTag);
}

}  // namespace morvane::sdk
