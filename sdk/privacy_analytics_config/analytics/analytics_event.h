#pragma once

#include <optional>
#include <string>

#include "engine/content/fields.h"

namespace morvane::sdk {

enum class CoarseValue { Low, Medium, High };

// What an event is worth to an ad network that may learn nothing else of it.
struct ConversionValue {
  void Describe(Fields& fields);
  bool operator==(const ConversionValue&) const = default;

  std::string CoarseValueName() const;  // "medium"
  std::string ToString() const;         // "12;medium;False"

  int fineValue = 0;
  CoarseValue coarseValue = CoarseValue::Low;
  bool lockWindow = false;
};

// One row of the event table: what each service is sent for an event's name.
struct AnalyticsEvent {
  AnalyticsEvent() = default;
  AnalyticsEvent(std::string token, std::string adjustToken, std::string adjustTokenIOS = {},
                 std::optional<ConversionValue> conversion = std::nullopt);

  void Describe(Fields& fields);
  std::string ToString() const;

  std::string token;  // For every service but Adjust.
  std::string adjustToken;

  // An Android build sends neither.
  bool overrideAdjustTokenForIOS = false;
  std::string adjustTokenIOS;

  bool isConversionEvent = false;
  ConversionValue conversionValue;
};

}  // namespace morvane::sdk
