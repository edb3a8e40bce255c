/*
 * Describes, checks and prints the rows of the event table. `Describe` attaches the token check to
 * each token field, and the `ToString` methods join the parts with semicolons, adding a row's
 * optional ones only when their flags are set.
 */
#include "sdk/privacy_analytics_config/analytics/analytics_event.h"

#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

std::string TokenComplaint(const std::string& token) {
  // Tested first, since an empty text equals its trimmed form and would pass below.
  if (token.empty()) return "cannot be empty";
  return Trim(token) == token ? "" : "cannot begin or end with a blank";
}

}  // namespace

void ConversionValue::Describe(Fields& fields) {
  fields.Optional("FineValue", fineValue);
  fields.Optional("CoarseValue", coarseValue);
  fields.Optional("LockWindow", lockWindow);
}

std::string ConversionValue::CoarseValueName() const {
  return LowerCased(EnumName(coarseValue));
}

std::string ConversionValue::ToString() const {
  return fmt::format("{0};{1};{2}", fineValue, CoarseValueName(), TrueOrFalse(lockWindow));
}

// An iOS token turns the override on, and a given conversion value, even a default one, marks a
// conversion event. Members are initialized in their declared order, so the override flag must
// stay declared before `adjustTokenIOS`, or it would read a text already moved away.
AnalyticsEvent::AnalyticsEvent(std::string token, std::string adjustToken, std::string adjustTokenIOS,
                               std::optional<ConversionValue> conversion)
    : token(std::move(token)),
      adjustToken(std::move(adjustToken)),
      overrideAdjustTokenForIOS(!adjustTokenIOS.empty()),
      adjustTokenIOS(std::move(adjustTokenIOS)),
      isConversionEvent(conversion.has_value()),
      conversionValue(conversion.value_or(ConversionValue())) {}

void AnalyticsEvent::Describe(Fields& fields) {
  // The checks hold `this`, so the row must stay in place until they have run.
  fields.Optional("token", token).Check([this] { return TokenComplaint(token); });
  fields.Optional("adjustToken", adjustToken).Check([this] { return TokenComplaint(adjustToken); });
  fields.Optional("overrideAdjustTokenForIOS", overrideAdjustTokenForIOS);
  fields.Optional("adjustTokenIOS", adjustTokenIOS).Check([this] {
    return overrideAdjustTokenForIOS ? TokenComplaint(adjustTokenIOS) : "";
  });
  fields.Optional("isConversionEvent", isConversionEvent);
  fields.Optional("ConversionValue", conversionValue);
}

std::string AnalyticsEvent::ToString() const {
  std::string text = token + ";" + adjustToken;
  // Tokens a and b with iOS token c give "a;b;c", and "a;b" without the override.
  if (overrideAdjustTokenForIOS) text += ";" + adjustTokenIOS;
  if (isConversionEvent) text += ";" + conversionValue.ToString();
  return text;
}

}  // namespace morvane::sdk
