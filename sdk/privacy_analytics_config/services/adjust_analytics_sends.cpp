/*
 * Builds and sends the service's outgoing Adjust events. Each public method copies its arguments
 * into an action and hands it to `WhenInitialized`, so nothing reaches Adjust before the service
 * has started. The checks, the token lookup and the logging happen inside that action, in the free
 * functions above the methods. A rejected event therefore shows up as an error in the log,
 * possibly well after the call, and never as a result to the caller.
 */
#include <array>

#include "engine/core/backend.h"
#include "platform/adjust/adjust.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/services/adjust_analytics_service.h"

namespace morvane::sdk {
namespace {

// Adjust's name for a mediation, by a word in the mediation's own. The first match counts.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRevenueSources{
    {{"applovin", "applovin_max_sdk"},
     {"admost", "admost_sdk"},
     {"admob", "admob_sdk"},
     {"ironsource", "ironsource_sdk"}}};

// Looks for each word anywhere in the lowercased name. "AppLovinMAX" becomes "applovinmax", which
// contains "applovin", and yields "applovin_max_sdk". A name with none of the words yields an
// empty text, which `TrackAdRevenue` refuses.
std::string RevenueSource(const std::string& sdkSource) {
  const std::string name = LowerCased(sdkSource);
  for (const auto& [word, source] : kRevenueSources) {
    if (name.find(word) != std::string::npos) return std::string(source);
  }
  return "";
}

platform::IAdjust& Adjust() {
  return Backend<platform::IAdjust>::Get();
}

std::string TokenOf(std::string_view eventName) {
  return SorvexUtility::GetToken<IAdjustAnalyticsService>(eventName);
}

// Each parameter is sent as a callback parameter in its text form, and the same text goes into the
// listing. The listing is logged only when there are parameters, so a bare event leaves one line.
void TrackCustom(const std::string& eventName, const EventParameters& parameters, ILog& log) {
  if (eventName.empty()) return log.Error("eventName is invalid!");
  platform::AdjustEvent event{.token = TokenOf(eventName)};
  std::string listing = "Parameters:";
  for (const auto& [key, value] : parameters) {
    event.callbackParameters.emplace_back(key, TextOf(value));
    listing += "\n" + key + ": " + TextOf(value);
  }
  log.DebugFormat("Send custom event: {0} ({1})", eventName, event.token);
  if (!parameters.empty()) log.Debug(listing);
  Adjust().TrackEvent(event);
}

void TrackAdRevenue(const platform::AdjustAdRevenue& ad, ILog& log) {
  // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
  if (!(ad.revenue > 0)) return log.Error("Revenue value is invalid.");
  if (ad.source.empty()) return log.Error("source is invalid!");
  Adjust().TrackAdRevenue(ad);
  log.DebugFormat("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}", ad.source, ad.network, ad.revenue,
                  ad.currency, ad.unit, ad.placement);
}

// The eCPM travels as the event's revenue, together with its currency, under the token found for
// the event's name.
void TrackEcpm(const std::string& eventName, double ecpm, const std::string& currency, ILog& log) {
  if (eventName.empty()) return log.Error("eventName is invalid!");
  const platform::AdjustEvent event{.token = TokenOf(eventName), .revenue = ecpm, .currency = currency};
  Adjust().TrackEvent(event);
  log.DebugFormat("Send ECPM event: {0} ({1})", eventName, event.token);
}

}  // namespace

void AdjustAnalyticsService::SendCustom(const std::string& eventName, const EventParameters& parameters) {
  // Copies the name and the parameters, because the caller's references may be gone by the time
  // the action runs.
  WhenInitialized({this, [=, this] { TrackCustom(eventName, parameters, Logger()); }}, "SendCustom");
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, const std::string& networkName,
                                           const std::string& adUnitId, const std::string& placement,
                                           const std::string& sdkSource, const std::string& currency) {
  // The mediation's name is translated here, at the call, but an unknown one is reported only when
  // the action runs.
  const platform::AdjustAdRevenue ad{.source = RevenueSource(sdkSource),
                                     .revenue = revenue,
                                     .currency = currency,
                                     .network = networkName,
                                     .unit = adUnitId,
                                     .placement = placement};
  WhenInitialized({this, [this, ad] { TrackAdRevenue(ad, Logger()); }}, "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(const std::string& eventName, double ecpm,
                                           const std::string& currency) {
  WhenInitialized({this, [=, this] { TrackEcpm(eventName, ecpm, currency, Logger()); }}, "SendECPMEvent");
}

void AdjustAnalyticsService::UpdateConversion(const ConversionValue&) {
  // An empty action still goes through the same gate as the real sends, and nothing reaches
  // Adjust.
  WhenInitialized([] {}, "UpdateConversion");
}

void AdjustAnalyticsService::OnDeeplink(const std::string& deeplink) {
  // Sends the link as the callback parameter "deeplink" of an event whose token is looked up under
  // the name "onDeeplink".
  const auto track = [deeplink] {
    Adjust().TrackEvent({.token = TokenOf("onDeeplink"), .callbackParameters = {{"deeplink", deeplink}}});
  };
  WhenInitialized(track, "OnDeeplink");
}

}  // namespace morvane::sdk
