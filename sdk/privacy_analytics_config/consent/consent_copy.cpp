/*
 * Keeps a copy of the consent service's answers in a secure store, so that a later run can answer
 * before the service is ready. Update writes the raw strings, grants, area and requirement, then
 * parses the two strings into the maps used for vendor and ATP questions. ParseSaved does the same
 * parsing for strings left by an earlier run. The `parsedFrom` mark tells the two origins apart,
 * so that stale maps can be dropped without touching fresh ones.
 */
#include "sdk/privacy_analytics_config/consent/consent_copy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/privacy_analytics_config/consent/ac_string.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {
namespace {

// This id and the keys below find what earlier runs saved; with one renamed, its old value is no
// longer found.
constexpr const char* kStoreId = "DataUsageConsentManager";
constexpr std::string_view kTcStringKey = "TcString";
constexpr std::string_view kAcStringKey = "AcString";
constexpr std::string_view kConsentMapKey = "ConsentMap";
constexpr std::string_view kAreaKey = "Area";
constexpr std::string_view kRequiredKey = "ConsentRequired";

ILog& ModuleLog() {
  return DataUsageConsentManager::Logger();
}

// The ordered type keeps the fields in the order listed here when they are logged.
std::string JsonOf(const platform::TcData& data) {
  const nlohmann::ordered_json json = {{"version", data.version},
                                       {"cmpId", data.cmpId},
                                       {"specialFeatures", data.specialFeatures},
                                       {"purposesConsent", data.purposesConsent},
                                       {"purposesLegitimateInterest", data.purposesLegitimateInterest},
                                       {"vendorConsents", data.vendorConsents},
                                       {"vendorLegitimateInterests", data.vendorLegitimateInterests}};
  return json.dump(2);
}

std::string ListOrNone(const std::vector<std::string>& ids) {
  return ids.empty() ? "None" : fmt::to_string(fmt::join(ids, ", "));
}

}  // namespace

void ConsentCopy::Update(const IDataUsageConsentService& service) {
  const std::optional<Area> area = service.CurrentArea();
  Store().Set(kTcStringKey, service.TCString());
  Store().Set(kAcStringKey, service.ACString());
  // A service without a map is saved as having an empty one, so a later lookup finds no template
  // and answers Unknown.
  Store().Set(kConsentMapKey, service.ConsentMap() ? *service.ConsentMap() : ConsentGrants());
  // The area is stored as its number, so renumbering the enum would change the meaning of saved
  // copies.
  Store().Set(kAreaKey, area ? std::optional(static_cast<int>(*area)) : std::nullopt);
  // Always written, and the key by which Exists recognizes a copy.
  Store().Set(kRequiredKey, service.IsConsentRequiredInThisLocation());
  Store().Save();

  ForgetParsedFromSaved();
  // Set after the call above, which clears maps from an earlier run. From here on, ParseSaved and
  // ForgetParsedFromSaved return early, so they cannot replace or drop this run's maps.
  parsedFrom = Source::ThisRun;
  ParseTcString();
  ParseAcString();
}

bool ConsentCopy::Exists() {
  return Store().Has(kRequiredKey);
}

bool ConsentCopy::ConsentRequired() {
  return Store().Get<bool>(kRequiredKey);
}

// An area that was unknown when saved comes back as nothing, and the caller goes on to its next
// source.
std::optional<Area> ConsentCopy::CopiedArea() {
  const auto number = Store().Get<std::optional<int>>(kAreaKey);
  return number ? std::optional(static_cast<Area>(*number)) : std::nullopt;
}

std::string ConsentCopy::TcString() {
  return Store().Get<std::string>(kTcStringKey);
}

std::string ConsentCopy::AcString() {
  return Store().Get<std::string>(kAcStringKey);
}

ConsentGrants ConsentCopy::ConsentMap() {
  return Store().Get<ConsentGrants>(kConsentMapKey);
}

void ConsentCopy::ParseSaved() {
  // Parses once at most, since this is called for each vendor or ATP question. The mark is set
  // before parsing, so a bad string is not parsed and logged again each time.
  if (parsedFrom != Source::None) return;
  parsedFrom = Source::EarlierRun;
  ParseTcString();
  if (Exists()) ParseAcString();
}

// Acts only on maps from an earlier run; resetting the mark lets ParseSaved work again later.
void ConsentCopy::ForgetParsedFromSaved() {
  if (parsedFrom != Source::EarlierRun) return;
  parsedFrom = Source::None;
  tcfMap.reset();
  atpMap.reset();
}

Cofferly& ConsentCopy::Store() {
  // The store is opened on first use and kept for later calls.
  if (!store) store = Cofferly::PlayerPrefs(kStoreId);
  return *store;
}

void ConsentCopy::ParseTcString() {
  const std::string text = TcString();
  if (text.empty()) return ModuleLog().Error("TCString is null or empty");

  // Cleared before parsing, so a rejected string leaves no map, and vendor questions answer
  // Unknown instead of using older data.
  tcfMap.reset();
  try {
    tcfMap = platform::ParseTcString(text);
    // The level is checked first to avoid building the JSON when it would not be logged.
    if (ModuleLog().IsDebugEnabled()) ModuleLog().Debug(JsonOf(*tcfMap));
  } catch (const platform::TcStringError& error) {
    ModuleLog().ErrorFormat("TCString is rejected: {0}", error.what());
  }
}

void ConsentCopy::ParseAcString() {
  const std::string text = AcString();
  if (text.empty()) return ModuleLog().Error("ACString is null or empty");
  const std::optional<AdditionalConsent> parsed = AdditionalConsent::Parse(text);
  if (!parsed) return ModuleLog().Error("The AC string is not in the expected format.");

  // Makes the list exist even if no id follows. An ATP question then gets No, where a string that
  // could not be parsed leaves Unknown.
  atpMap.emplace();
  for (const std::string& id : parsed->consented) {
    // An id that is not a number is skipped without failing the rest. Only consented ids enter the
    // map; the disclosed ones are just logged.
    if (const std::optional<uint64_t> number = ParseNumber<uint64_t>(id)) atpMap->push_back(*number);
  }
  ModuleLog().Debug("Specification Version: " + parsed->version);
  ModuleLog().Debug("User-Consented ATP IDs: " + ListOrNone(parsed->consented));
  ModuleLog().Debug("Disclosed ATP IDs: " + ListOrNone(parsed->disclosedOnly));
}

}  // namespace morvane::sdk
