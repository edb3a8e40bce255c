#pragma once

#include <string>

#include "engine/core/task.h"
#include "sdk/privacy_analytics_config/analytics/analytics_event.h"
#include "sdk/privacy_analytics_config/analytics/analytics_service.h"
#include "sdk/privacy_analytics_config/analytics/attribution_info.h"

namespace morvane::sdk {

// Adjust, which ties events and revenue to the campaign that brought the player. It sends every parameter as
// a text.
class IAdjustAnalyticsService : public virtual IAnalyticsService {
 public:
  // `sdkSource` names the mediation: AppLovin, Admost, AdMob or ironSource.
  virtual void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                             const std::string& placement, const std::string& sdkSource,
                             const std::string& currency) = 0;
  virtual void SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) = 0;
  virtual void UpdateConversion(const ConversionValue& conversionValue) = 0;

  // Done once there is one, however long that takes.
  virtual Task<Attribution> GetAttribution() = 0;

  // Replaces the earlier one.
  virtual void SetAttributionChangeCallback(AttributionChangedDelegate callback) = 0;
};

}  // namespace morvane::sdk
