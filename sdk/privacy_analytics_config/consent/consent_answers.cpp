/*
 * Answers consent questions by template, by vendor and purposes, or by ATP id. Each first asks
 * whether consent is required here, and answers Yes if it is not. The facts come from the live
 * service, or from the copy saved by an earlier run while that service is not yet ready. Unknown
 * means that the data is missing, while No means that the data is there and does not grant.
 */
#include <algorithm>

#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

// The consent module's answers to those who ask.
namespace morvane::sdk {
namespace {

UserResponse YesOrNo(bool granted) {
  return granted ? UserResponse::Yes : UserResponse::No;
}

// A null map and a missing template both give Unknown with a warning, so a gap in the data is not
// mistaken for a refusal.
UserResponse LookUp(const ConsentGrants* grants, std::string_view templateId) {
  ILog& log = DataUsageConsentManager::Logger();
  if (!grants) {
    log.Warn("ConsentMap is null. Returning Unknown");
    return UserResponse::Unknown;
  }
  const auto found = grants->find(templateId);
  if (found == grants->end()) {
    log.Warn(fmt::format("Consent for {} is not found in ConsentMap. Returning Unknown", templateId));
    return UserResponse::Unknown;
  }
  log.DebugFormat("Consent for {0} is {1}", templateId, TrueOrFalse(found->second));
  return YesOrNo(found->second);
}

// Vendor and purpose must stand on the same basis. A vendor with consent only, asked about a
// purpose that has legitimate interest only, is refused, because neither pair is complete.
bool VendorMayPursue(const platform::TcData& data, int vendorId, int purposeId) {
  ILog& log = DataUsageConsentManager::Logger();
  if (data.vendorConsents.contains(vendorId) && data.purposesConsent.contains(purposeId)) {
    log.DebugFormat("Vendor {0} has consent for purpose id {1}", vendorId, purposeId);
    return true;
  }
  if (data.vendorLegitimateInterests.contains(vendorId) &&
      data.purposesLegitimateInterest.contains(purposeId)) {
    log.DebugFormat("Vendor {0} has legitimate interest for purpose id {1}", vendorId, purposeId);
    return true;
  }
  log.WarnFormat("Vendor {0} doesn't have consent or legitimate interest for purpose id {1}", vendorId,
                 purposeId);
  return false;
}

}  // namespace

// True only while a service is set but not ready and an earlier copy exists. Once the service is
// ready, its own answers replace the copy, so the result can change between calls.
bool DataUsageConsentManager::AnswersFromCopy() {
  return service && !service->Ready() && copy.Exists();
}

bool DataUsageConsentManager::ConsentRequired() {
  return AnswersFromCopy() ? copy.ConsentRequired() : IsConsentRequiredInThisLocationFromCmp();
}

// Parses the saved strings while the copy is in use, and otherwise drops what came from an earlier
// run. Maps that Update parsed in this run survive both branches.
const ConsentCopy& DataUsageConsentManager::ParsedCopy() {
  AnswersFromCopy() ? copy.ParseSaved() : copy.ForgetParsedFromSaved();
  return copy;
}

// Tries the service, then the saved copy, then the lookup. `value_or` evaluates its argument
// first, so FoundArea is called even when the area is already known.
Area DataUsageConsentManager::CurrentArea() {
  DataUsageConsentManager& self = Instance();
  std::optional<Area> area = self.service ? self.service->CurrentArea() : std::nullopt;
  if (!area && self.AnswersFromCopy()) area = self.copy.CopiedArea();
  return area.value_or(self.lookup.FoundArea());
}

UserResponse DataUsageConsentManager::GetConsent(std::string_view templateId) {
  DataUsageConsentManager& self = Instance();
  // The bypass is checked before anything else, so it answers Yes even where consent is required.
  // Without a config there is no bypass.
  if (const Ref<DataUsageConsentConfig> config = FindConfig(); config && config->bypassConsent) {
    Logger().Debug(fmt::format("Consent is bypassed in this build. Returning Yes for {}", templateId));
    return UserResponse::Yes;
  }
  if (!self.ConsentRequired()) {
    Logger().Debug(
        fmt::format("Consent not required in this location from CMP. Returning Yes for {}", templateId));
    return UserResponse::Yes;
  }
  if (!self.AnswersFromCopy()) return LookUp(self.service->ConsentMap(), templateId);
  // LookUp takes a pointer, so the map read from the store is kept in a local for the length of
  // the call.
  const ConsentGrants saved = self.copy.ConsentMap();
  return LookUp(&saved, templateId);
}

UserResponse DataUsageConsentManager::GetConsent(int vendorId, const std::vector<int>& purposeIds) {
  const std::string purposes = fmt::to_string(fmt::join(purposeIds, ", "));
  if (!Instance().ConsentRequired()) {
    Logger().DebugFormat(
        "Consent is not required in this location from CMP. Returning Yes for vendor {0} and purposes {1}",
        vendorId, purposes);
    return UserResponse::Yes;
  }

  // Empty when no TC string has been parsed, which leaves the question open rather than refused.
  const std::optional<platform::TcData>& data = Instance().ParsedCopy().TcfMap();
  if (!data) {
    Logger().WarnFormat("TcfMap is null. Returning Unknown for vendor {0} and purposes {1}", vendorId,
                        purposes);
    return UserResponse::Unknown;
  }
  // A vendor in neither list can pass for no purpose, so the purposes are not tried.
  if (!data->vendorConsents.contains(vendorId) && !data->vendorLegitimateInterests.contains(vendorId)) {
    Logger().WarnFormat(
        "Vendor {0} isn't in the vendor consents list or vendor legitimate interests list. Returning No for "
        "vendor {1} and purposes {2}",
        vendorId, vendorId, purposes);
    return UserResponse::No;
  }

  const auto mayPursue = [&](int purposeId) { return VendorMayPursue(*data, vendorId, purposeId); };
  // All purposes must pass: for {1, 3}, a grant for 1 alone gives No. The test for an empty list
  // is needed because `all_of` is true of no elements, which would grant a question that names no
  // purpose. It stops at the first refusal, so later purposes are not logged.
  const bool granted = !purposeIds.empty() && std::ranges::all_of(purposeIds, mayPursue);
  Logger().DebugFormat("Returning {0} for vendor {1} and purposes {2}", TrueOrFalse(granted), vendorId,
                       purposes);
  return YesOrNo(granted);
}

UserResponse DataUsageConsentManager::GetConsent(uint64_t atpId) {
  if (!Instance().ConsentRequired()) {
    Logger().DebugFormat(
        "Consent is not required in this location from CMP. Returning Yes for Google ATP ID: {0}.", atpId);
    return UserResponse::Yes;
  }

  const std::optional<std::vector<uint64_t>>& ids = Instance().ParsedCopy().AtpMap();
  // A missing list gives Unknown, but a parsed list without any ids goes on to the search and
  // gives No.
  if (!ids) {
    Logger().WarnFormat("AtpMap is null. Returning Unknown for Google ATP {0}", atpId);
    return UserResponse::Unknown;
  }
  const bool granted = std::ranges::find(*ids, atpId) != ids->end();
  Logger().DebugFormat("Consent for Google ATP ID: {0} is {1}", atpId, TrueOrFalse(granted));
  return YesOrNo(granted);
}

}  // namespace morvane::sdk
