#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "platform/usercentrics/usercentrics_data.h"

namespace morvane::platform {

// One switch of the local consent form, and all that it grants.
struct ConsentCategory {
  void Describe(Fields& fields);

  std::string id;
  std::vector<std::string> templateIds;
  std::vector<int> purposes;  // Of the Transparency and Consent Framework, as are the vendors.
  std::vector<int> vendors;
  std::vector<int> providers;  // Of the additional-consent string.
};

// The ids of the categories that the user has granted.
using ConsentChoices = std::set<std::string>;

// What the local consent platform asks about, with which forms, and how it spells the answers.
class LocalConsentCatalog final : public Asset {
 public:
  static Ref<LocalConsentCatalog> Load() {
    return Resources::Load<LocalConsentCatalog>("Config/LocalConsentCatalog");
  }

  void Describe(Fields& fields) override;

  ConsentChoices Everything() const;

  std::vector<UsercentricsServiceConsent> Consents(const ConsentChoices& choices) const;
  std::string TcString(const ConsentChoices& choices) const;
  std::string AcString(const ConsentChoices& choices) const;

  // Whether an additional-consent provider is refused, which counts as opting out of the sale of data.
  bool OptsOutOfSale(const ConsentChoices& choices) const;

  Template firstLayer;
  Template secondLayer;

 private:
  std::vector<ConsentCategory> categories;
};

}  // namespace morvane::platform
