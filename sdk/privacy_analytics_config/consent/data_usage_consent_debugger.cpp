/*
 * Builds the console rows in two passes, required and optional, mostly from functions that read
 * the manager rather than from fixed values. Rows about the platform are added only if one is
 * registered by then. Rows about the user's choices wait for the manager to be ready, because the
 * consent data decides which of them exist.
 */
#include "sdk/privacy_analytics_config/consent/data_usage_consent_debugger.h"

namespace morvane::sdk {
namespace {

using Manager = DataUsageConsentManager;

// The ids 1, 3 and 7 give "1;3;7;", and an empty set gives an empty string.
template <class Ids>
std::string ListIds(const Ids& ids) {
  std::string text;
  for (const auto id : ids) text += fmt::format("{};", id);
  return text;
}

}  // namespace

void DataUsageConsentDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  if (const Ref<IDataUsageConsentService> service = Manager::Service()) {
    const IDataUsageConsentService& platform = *service;
    // Taking typeid of the reference yields the concrete service's class, so the row is named
    // after the platform in use.
    AddRequiredView(TypeName(typeid(platform)), [service] { return service->Ready(); });
  }
  // This device has no tracking permission to ask for.
  AddRequiredView("UserAdTracking", [] { return EnumName(UserResponse::Unknown); });
  AddRequiredView("CurrentArea", [] { return EnumName(Manager::CurrentArea()); });
  AddRequiredView("GeoLocationFetchingFailed", &Manager::GeoLocationFetchingFailed);
  AddRequiredView("IsConsentRequiredInThisLocationFromCmp", &Manager::IsConsentRequiredInThisLocationFromCmp);
  AddRequiredView("ShouldCollectConsentFromCmp", &Manager::ShouldCollectConsentFromCmp);
}

void DataUsageConsentDebugger::InitializeOptionalParameters() {
  // Setting Unknown makes FinishIfConsentIsKnown return false again, so a later start can prompt
  // once more.
  for (const UserResponse response : {UserResponse::Yes, UserResponse::No, UserResponse::Unknown})
    AddOptionalButton("SetUserConsentTo" + EnumName(response),
                      [response] { Manager::SetUserConsent(response); });
  AddOptionalView("GeoLocationDetectionMethod",
                  [] { return EnumName(ModuleConfig().geoLocationDetectionMethod); });
  AddOptionalView("PreATTPopupEnabled", [] { return ModuleConfig().preATTPopupEnabled; });
  if (Manager::Service()) AddServiceRows(Manager::Service());
  // The grants and the parsed strings may not be there before the manager has finished, and
  // AddChoiceRows looks at them just once.
  Manager::WhenReady({this, &DataUsageConsentDebugger::AddChoiceRows});
}

void DataUsageConsentDebugger::AddServiceRows(const Ref<IDataUsageConsentService>& service) {
  AddOptionalView("CountryCode", &Manager::CountryCode);
  AddOptionalView("RegionCode", &Manager::RegionCode);
  AddOptionalButton("LogTCFData", [service] { service->LogTCFData(); });
  AddOptionalButton("LogACData", [service] { service->LogACData(); });
  AddOptionalButton("ShowBasicConsentForm", &Manager::ShowBasicConsentForm);
  AddOptionalButton("ShowAdvancedConsentForm", &Manager::ShowAdvancedConsentForm);
}

void DataUsageConsentDebugger::AddChoiceRows(InitializationResult) {
  // The id is copied into the function because the map is a temporary that is gone after the loop.
  // ConsentMap returns a fresh map at each call, so a grant that has since vanished reads as false
  // and the lookup changes nothing stored.
  for (const auto& grant : Module().copy.ConsentMap())
    AddOptionalView(grant.first, [id = grant.first] { return Module().copy.ConsentMap()[id]; });

  // The pointer to member lets one function serve all four id sets.
  const auto addIds = [this](std::string name, std::set<int> platform::TcData::* ids) {
    AddOptionalView(std::move(name), [ids] {
      const std::optional<platform::TcData>& data = Module().ParsedCopy().TcfMap();
      // The row outlives the check made when it was added: a string rejected later empties the
      // parsed data, and the row then shows nothing.
      return data ? ListIds((*data).*ids) : "";
    });
  };
  if (Module().ParsedCopy().TcfMap()) {
    addIds("VendorConsents", &platform::TcData::vendorConsents);
    addIds("VendorLegitimateInterests", &platform::TcData::vendorLegitimateInterests);
    addIds("PurposeConsents", &platform::TcData::purposesConsent);
    addIds("PurposeLegitimateInterests", &platform::TcData::purposesLegitimateInterest);
  }
  if (Module().ParsedCopy().AtpMap()) {
    // An empty list stands in if the parsed providers have gone since the row was added.
    AddOptionalView("ATPs",
                    [] { return ListIds(Module().ParsedCopy().AtpMap().value_or(std::vector<uint64_t>())); });
  }
}

}  // namespace morvane::sdk
