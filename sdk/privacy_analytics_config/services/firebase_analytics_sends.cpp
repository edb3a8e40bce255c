/*
 * Turns typed calls, such as a level start or an ad impression, into Firebase events. A send packs
 * its own arguments as fixed parameters beside the caller's extras and goes through SendNowOrKeep,
 * mostly by way of SendStandard. SendNowOrKeep runs LogEvent at once; when that throws a
 * std::exception, a copy of the same closure waits for the service's start. LogEvent converts both
 * groups with ToFirebaseParameters, hands the backend one list and then writes a debug entry.
 */
#include "engine/core/backend.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/services/firebase_analytics_service.h"
#include "sdk/privacy_analytics_config/services/firebase_parameters.h"

namespace morvane::sdk {

using namespace platform::firebase;

// An empty name is logged as an error and dropped, neither sent nor kept for later.
void FirebaseAnalyticsService::SendCustom(const std::string& eventName, const EventParameters& parameters) {
  if (eventName.empty()) return Logger().Error("EventName is invalid: Empty");
  // The closure copies the name and the parameters, because it may run again long after the
  // caller's references are gone.
  SendNowOrKeep("SendCustom", "SendCustom (" + eventName + ")", [this, eventName, parameters] {
    // The token is looked up inside the closure, so a std::exception from the lookup also keeps
    // the send, and a second try looks it up afresh. The parameters go in as extras, with no fixed
    // ones.
    LogEvent("SendCustom", SorvexUtility::GetToken<IFirebaseAnalyticsService>(eventName), {}, parameters);
  });
}

// Bypasses SendStandard, so a warning names it "SendAppOpen", without the "Internal" that
// SendStandard appends.
void FirebaseAnalyticsService::SendAppOpen(const EventParameters& extraParameters) {
  SendNowOrKeep("SendAppOpen", "SendAppOpen",
                [this, extraParameters] { LogEvent("SendAppOpen", EventAppOpen, {}, extraParameters); });
}

void FirebaseAnalyticsService::SendAdImpression(double revenue, const std::string& networkName,
                                                const std::string& adUnitId, const std::string& adFormat,
                                                const std::string& sdkSource, const std::string& currency,
                                                const EventParameters& extraParameters) {
  // The parameters are not in argument order: sdkSource becomes the ad platform, while networkName
  // becomes the ad source. The arguments are mostly strings, so the compiler does not notice two
  // that are swapped.
  SendStandard("SendAdImpression", EventAdImpression,
               {{ParameterAdPlatform, sdkSource},
                {ParameterAdSource, networkName},
                {ParameterAdUnitName, adUnitId},
                {ParameterAdFormat, adFormat},
                {ParameterValue, revenue},
                {ParameterCurrency, currency}},
               extraParameters);
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, int64_t amount,
                                                       const EventParameters& extraParameters) {
  // The amount stays an integer up to Firebase; the overload below sends the same event with a
  // double.
  SendStandard("SendEarnVirtualCurrency", EventEarnVirtualCurrency,
               {{ParameterVirtualCurrencyName, currency}, {ParameterValue, amount}}, extraParameters);
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, double amount,
                                                       const EventParameters& extraParameters) {
  SendStandard("SendEarnVirtualCurrency", EventEarnVirtualCurrency,
               {{ParameterVirtualCurrencyName, currency}, {ParameterValue, amount}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelStart(const std::string& levelName,
                                              const EventParameters& extraParameters) {
  SendStandard("SendLevelStart", EventLevelStart, {{ParameterLevelName, levelName}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelEnd(const std::string& levelName, bool success,
                                            const EventParameters& extraParameters) {
  // Success goes as text, because ToFirebaseParameters leaves out a bool with an error.
  SendStandard("SendLevelEnd", EventLevelEnd,
               {{ParameterLevelName, levelName}, {ParameterSuccess, TrueOrFalse(success)}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelUp(int64_t level, const EventParameters& extraParameters) {
  SendStandard("SendLevelUp", EventLevelUp, {{ParameterLevel, level}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelUp(int64_t level, const std::string& character,
                                           const EventParameters& extraParameters) {
  SendStandard("SendLevelUp", EventLevelUp, {{ParameterLevel, level}, {ParameterCharacter, character}},
               extraParameters);
}

void FirebaseAnalyticsService::SendScreenView(const std::string& screenClass, const std::string& screenName,
                                              const EventParameters& extraParameters) {
  // The class comes first in the argument list and the name second, the reverse of the order in
  // which they are packed.
  SendStandard("SendScreenView", EventScreenView,
               {{ParameterScreenName, screenName}, {ParameterScreenClass, screenClass}}, extraParameters);
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(const std::string& currency,
                                                        const std::string& itemName, int64_t amount,
                                                        const EventParameters& extraParameters) {
  SendStandard(
      "SendSpendVirtualCurrency", EventSpendVirtualCurrency,
      {{ParameterItemName, itemName}, {ParameterVirtualCurrencyName, currency}, {ParameterValue, amount}},
      extraParameters);
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(const std::string& currency,
                                                        const std::string& itemName, double amount,
                                                        const EventParameters& extraParameters) {
  SendStandard(
      "SendSpendVirtualCurrency", EventSpendVirtualCurrency,
      {{ParameterItemName, itemName}, {ParameterVirtualCurrencyName, currency}, {ParameterValue, amount}},
      extraParameters);
}

void FirebaseAnalyticsService::SendTutorialBegin(const EventParameters& extraParameters) {
  SendStandard("SendTutorialBegin", EventTutorialBegin, {}, extraParameters);
}

void FirebaseAnalyticsService::SendTutorialEnd(const EventParameters& extraParameters) {
  // The method says "End", but the event is Firebase's tutorial complete. The log shows both
  // names.
  SendStandard("SendTutorialEnd", EventTutorialComplete, {}, extraParameters);
}

void FirebaseAnalyticsService::SendStandard(const std::string& operation, const std::string& event,
                                            const EventParameters& fixed, const EventParameters& extra) {
  // Copies all four arguments into the closure, since a kept send outlives this call. For
  // SendLevelUp a warning speaks of "SendLevelUpInternal", while the debug entry and the kept
  // entry use plain "SendLevelUp".
  SendNowOrKeep(operation, operation + "Internal", [=, this] { LogEvent(operation, event, fixed, extra); });
}

void FirebaseAnalyticsService::SendNowOrKeep(const std::string& operation, const std::string& culprit,
                                             const std::function<void()>& send) {
  // The first try runs synchronously in the caller. An exception that does not derive from
  // std::exception is not caught here and reaches the caller.
  try {
    send();
  } catch (const std::exception& error) {
    // Sending before the start is ordinary, so the cause goes into the warning and not into an error entry.
    Logger().Warn(culprit + " produced an exception, sending WhenInitialized\n" + error.what());
    // Capturing `send` by value copies the function, although the parameter is a reference. The
    // later try goes through Guarded and not through this method, so it is not queued again from
    // here.
    WhenInitialized({this, [this, send] { Guarded(this, send); }}, operation);
  }
}

void FirebaseAnalyticsService::LogEvent(const std::string& operation, const std::string& event,
                                        const EventParameters& fixed, const EventParameters& extra) {
  // Conversion runs anew on each try, so a kept send can log its conversion warnings twice.
  std::vector<platform::FirebaseParameter> parameters = ToFirebaseParameters(fixed, Logger());
  std::string listing;
  for (const auto& parameter : parameters)
    listing += fmt::format("{}: {}\n", parameter.name, TextOf(parameter));
  // Extras are appended without a check for equal names: a key that is in both groups stands in
  // the list twice. In the log a fixed x of 7 reads "x: 7" and an extra y of 2 reads "[y, 2]".
  for (const auto& parameter : ToFirebaseParameters(extra, Logger())) {
    listing += fmt::format("[{}, {}]\n", parameter.name, TextOf(parameter));
    parameters.push_back(parameter);
  }

  // This comes before the debug entry, so a send that throws here is not logged as sent.
  Backend<platform::IFirebaseAnalytics>::Get().LogEvent(event, parameters);
  Logger().Debug(
      fmt::format("{} ({}{}{})", operation, event, listing.empty() ? "" : "\nParameters:\n", listing));
}

}  // namespace morvane::sdk
