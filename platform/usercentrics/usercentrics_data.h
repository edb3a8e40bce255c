#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace morvane::platform {

// The user's answer for one service.
struct UsercentricsServiceConsent {
  void Describe(Fields& fields) {
    fields.Optional("templateId", templateId);
    fields.Optional("status", status);
  }

  std::string templateId;
  bool status = false;
};

using UsercentricsConsents = std::optional<std::vector<UsercentricsServiceConsent>>;

// What the platform knows once it has started.
struct UsercentricsReadyStatus {
  bool shouldCollectConsent = false;
  UsercentricsConsents consents;
  bool bannerRequiredAtLocation = false;
  std::string countryCode;
  std::string regionCode;
};

// The user has chosen anew.
struct UsercentricsUpdatedConsentEvent {
  UsercentricsConsents consents;
  std::string controllerId;
  std::optional<std::string> tcString;
  std::optional<std::string> uspString;
  std::optional<std::string> acString;
};

// The platform has itself passed the choices on to other SDKs, or found that it cannot.
struct UsercentricsMediationEvent {
  void Describe(Fields& fields) { fields.Optional("applied", applied); }

  bool applied = false;
};

enum class UsercentricsVariant { Default, CCPA, TCF };

// Which law's forms are in use.
struct CmpData {
  UsercentricsVariant activeVariant = UsercentricsVariant::Default;
};

// The choices in the form of the Transparency and Consent Framework.
struct TCFData {
  void Describe(Fields& fields) { fields.Optional("tcString", tcString); }

  std::string tcString;
};

// The choices for the providers that are not in that framework.
struct AdditionalConsentModeData {
  void Describe(Fields& fields) { fields.Optional("acString", acString); }

  std::string acString;
};

// The choices in the form that the privacy laws of the United States ask for.
struct USPData {
  void Describe(Fields& fields) { fields.Optional("uspString", uspString); }

  std::string uspString;
};

}  // namespace morvane::platform
