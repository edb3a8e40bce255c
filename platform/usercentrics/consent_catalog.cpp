/*
 * Spells a set of granted categories in each form that a reader of consent may want: flags by
 * service, a TC string, an additional-consent string and the opt-out from sale. Each method walks
 * the same list of categories and looks their ids up in the choices. The choices are passed in
 * each time, so the catalogue itself holds nothing about the user.
 */
#include "platform/usercentrics/consent_catalog.h"

#include <algorithm>

#include "engine/core/time.h"
#include "platform/tcf/tc_string.h"

namespace morvane::platform {
namespace {

// The highest id that there is: no registered platform is claimed to have asked.
constexpr int kLocalCmpId = 4095;

}  // namespace

void ConsentCategory::Describe(Fields& fields) {
  fields.Required("id", id);
  fields.Optional("templateIds", templateIds);
  fields.Optional("purposes", purposes);
  fields.Optional("vendors", vendors);
  fields.Optional("providers", providers);
}

void LocalConsentCatalog::Describe(Fields& fields) {
  fields.Required("firstLayer", firstLayer);
  fields.Required("secondLayer", secondLayer);
  fields.Required("categories", categories);
}

ConsentChoices LocalConsentCatalog::Everything() const {
  ConsentChoices all;
  for (const ConsentCategory& category : categories) all.insert(category.id);
  return all;
}

// Refused services are listed too, with false, so the result has the same length whatever the
// choices are.
std::vector<UsercentricsServiceConsent> LocalConsentCatalog::Consents(const ConsentChoices& choices) const {
  std::vector<UsercentricsServiceConsent> consents;
  for (const ConsentCategory& category : categories) {
    for (const std::string& id : category.templateIds)
      consents.push_back({id, choices.contains(category.id)});
  }
  return consents;
}

std::string LocalConsentCatalog::TcString(const ConsentChoices& choices) const {
  TcData data{.cmpId = kLocalCmpId};
  for (const ConsentCategory& category : categories) {
    if (!choices.contains(category.id)) continue;
    // A purpose or vendor that several categories share is granted as soon as one of them is. The
    // fields for legitimate interests and special features stay empty.
    data.purposesConsent.insert(category.purposes.begin(), category.purposes.end());
    data.vendorConsents.insert(category.vendors.begin(), category.vendors.end());
  }
  return WriteTcString(data, Calendar::UtcNow());
}

std::string LocalConsentCatalog::AcString(const ConsentChoices& choices) const {
  std::set<int> consented;
  std::set<int> disclosedOnly;
  for (const ConsentCategory& category : categories) {
    std::set<int>& ids = choices.contains(category.id) ? consented : disclosedOnly;
    ids.insert(category.providers.begin(), category.providers.end());
  }
  // With 7 and 9 granted and 12 refused this gives `2~7.9~dv.12`.
  return fmt::format("2~{}~dv.{}", fmt::join(consented, "."), fmt::join(disclosedOnly, "."));
}

bool LocalConsentCatalog::OptsOutOfSale(const ConsentChoices& choices) const {
  // One refused category with providers is enough, while refusing one without them never counts.
  return std::ranges::any_of(categories, [&](const ConsentCategory& category) {
    return !category.providers.empty() && !choices.contains(category.id);
  });
}

}  // namespace morvane::platform
