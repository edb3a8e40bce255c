#pragma once

#include <optional>
#include <string>

#include "engine/content/described.h"
#include "engine/core/event.h"
#include "sdk/foundation/framework/initialization_result.h"
#include "sdk/privacy_analytics_config/consent/consent_types.h"

namespace morvane::sdk {

// A consent-management platform, as the consent module sees it. It raises its events on the main thread.
class IDataUsageConsentService : public virtual IInitializable {
 public:
  virtual Ref<Asset> ServiceConfig() const = 0;

  // Both are false until the platform has answered.
  virtual bool IsConsentRequiredInThisLocation() const = 0;
  virtual bool ShouldCollectConsent() const = 0;

  virtual Event<>& BasicConsentFormClosed() = 0;
  virtual Event<>& AdvancedConsentFormClosed() = 0;
  virtual Event<>& ConsentUpdated() = 0;

  virtual std::optional<Area> CurrentArea() const = 0;
  virtual const ConsentGrants* ConsentMap() const = 0;  // Null when it has none.
  virtual std::string TCString() const = 0;
  virtual std::string ACString() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual std::string RegionCode() const = 0;

  virtual void ShowBasicConsentForm() = 0;
  virtual void ShowAdvancedConsentForm() = 0;
  virtual void LogTCFData() = 0;
  virtual void LogACData() = 0;
};

}  // namespace morvane::sdk
