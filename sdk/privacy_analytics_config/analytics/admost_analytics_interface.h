#pragma once

#include <string>

#include "sdk/privacy_analytics_config/analytics/analytics_service.h"

namespace morvane::sdk {

// Admost, which tracks the revenue of AdMob's ad units and no custom events.
class IAdmostAnalyticsService : public virtual IAnalyticsService {
 public:
  // The format is "BANNER", "INTER", "REWARDED", "MREC", "APPOPEN" or "LEADER". Never held back.
  virtual void TrackAdmobRevenue(const std::string& adFormat, double revenue, const std::string& placementId,
                                 const std::string& adUnitId) = 0;
};

}  // namespace morvane::sdk
