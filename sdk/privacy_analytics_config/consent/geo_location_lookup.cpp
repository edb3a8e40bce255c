/*
 * Sends one GET to the configured endpoint and turns the reply into an `Area`. `Start` begins to
 * listen for the timeout and then sends the request; after that, `OnReply` or `OnTimeout` settles
 * the outcome, whichever comes first. A reply stops the timeout, and a timeout sets `timedOut`,
 * which makes `OnReply` drop a late reply. The failures that are handled here end in `Fail`, which
 * logs the reason and puts the area back to Safe.
 */
#include "sdk/privacy_analytics_config/consent/geo_location_lookup.h"

#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kTimeoutContext = "DataUsageConsentManager";
constexpr float kTimeout = 7;
constexpr size_t kLongestReply = size_t{256} * 1024;

// The reply of the Google endpoint.
struct EEAInfo {
  void Describe(Fields& fields) { fields.Optional("is_request_in_eea_or_unknown", isRequestInEeaOrUnknown); }

  bool isRequestInEeaOrUnknown = false;
};

// The reply of the engine's endpoint.
struct EngineGDPRInfo {
  // Only the identifier is required, and `ReadArea` decides by it alone.
  void Describe(Fields& fields) {
    fields.Required("identifier", identifier);
    fields.Optional("country", country);
    fields.Optional("region", region);
    fields.Optional("ageGateLimit", ageGateLimit);
  }

  std::string identifier;
  std::string country;
  std::string region;
  int ageGateLimit = 0;
};

ILog& ModuleLog() {
  return DataUsageConsentManager::Logger();
}

// `EndpointUrl` and `ReadArea` each ask the config anew. The setting must therefore stay the same
// between request and reply, or the reply would be read in the other endpoint's form.
GeoLocationDetectionURL Method() {
  return DataUsageConsentManager::Config().geoLocationDetectionMethod;
}

std::string EndpointUrl() {
  const DataUsageConsentConfig& config = DataUsageConsentManager::Config();
  return Method() == GeoLocationDetectionURL::Engine ? config.engineBaseAddress + "/api/v1/user-lookup"
                                                     : config.googleBaseAddress + "/getconfig/pubvendors";
}

// Throws `ContentError` for a reply that cannot be read.
Area ReadArea(const std::string& reply) {
  // This endpoint answers yes or no, so California can only come out of the engine's endpoint.
  if (Method() != GeoLocationDetectionURL::Engine)
    return FromJson<EEAInfo>(reply).isRequestInEeaOrUnknown ? Area::EuropeEconomicArea : Area::Safe;

  // Case doesn't matter: "GDPR" gives EuropeEconomicArea, "Ccpa" gives California, and an
  // identifier that is neither gives Safe.
  const std::string law = LowerCased(FromJson<EngineGDPRInfo>(reply).identifier);
  if (law == "gdpr") return Area::EuropeEconomicArea;
  return law == "ccpa" ? Area::California : Area::Safe;
}

}  // namespace

void GeoLocationLookup::Start() {
  TimeoutManager::CreateContext(kTimeoutContext, kTimeout);
  ModuleLog().Debug("Checking connection...");
  // Nothing listens for the timeout yet, so there is nothing to undo here.
  if (!InternetConnectionManager::IsReachable()) return Fail("No internet");

  ModuleLog().Debug("Connected to network!");
  ModuleLog().Debug("Request geolocation check for EEA");
  try {
    // The timeout first, so that a reply that is there at once can stop it.
    TimeoutManager::StartListeningForTimeout(kTimeoutContext, {this, &GeoLocationLookup::OnTimeout});
    Http::Get({.url = EndpointUrl(), .sizeLimit = kLongestReply}).Then({this, &GeoLocationLookup::OnReply});
  } catch (const std::exception& error) {
    // Without this the timeout would fail the same lookup a second time.
    TimeoutManager::StopListeningForTimeout(kTimeoutContext, {this, &GeoLocationLookup::OnTimeout});
    Fail(std::string("Request error - ") + error.what());
  }
}

void GeoLocationLookup::OnReply(const Task<HttpResponse>& reply) {
  if (timedOut) return;
  // Stopped before the reply is judged, so a reply that turns out to be bad is reported once and
  // not again as a timeout.
  TimeoutManager::StopListeningForTimeout(kTimeoutContext, {this, &GeoLocationLookup::OnTimeout});
  const HttpResponse& response = reply.Result();
  if (!response.Succeeded())
    return Fail(fmt::format("Request error - {0} with {1}", response.error, EnumName(Method())));

  try {
    area = ReadArea(response.body);
  } catch (const ContentError& error) {
    return Fail(error.what());
  }
  failed = false;
  ModuleLog().Info("Request Finished (" + response.body + ")");
  ModuleLog().Info("Current Area is " + (area == Area::EuropeEconomicArea ? "EEA" : EnumName(area)));
}

void GeoLocationLookup::OnTimeout() {
  timedOut = true;
  Fail("request time out");
}

// The area is reset along with the flag, so a caller may use `FoundArea` without asking `Failed`
// first.
void GeoLocationLookup::Fail(const std::string& reason) {
  ModuleLog().Error("GDPR fetching failed. Reason: " + reason);
  area = Area::Safe;
  failed = true;
}

}  // namespace morvane::sdk
