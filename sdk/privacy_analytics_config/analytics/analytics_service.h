#pragma once

#include <string>

#include "sdk/foundation/framework/initialization_result.h"
#include "sdk/privacy_analytics_config/analytics/event_parameters.h"

namespace morvane::sdk {

// Somewhere to send events. What is sent before the service is ready goes out, in order, if it starts.
class IAnalyticsService : public virtual IInitializable {
 public:
  // The service looks the name up in the event table.
  virtual void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

}  // namespace morvane::sdk
