#pragma once

#include "sdk/foundation/framework/service.h"
#include "sdk/privacy_analytics_config/analytics/admost_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::sdk {

// The analytics module's service over Admost. It starts with the bridge, however late, and fails only by
// timeout.
class AdmostAnalyticsService final : public Service<AdmostAnalyticsService, Sorvex>,
                                     public IAdmostAnalyticsService {
 public:
  AdmostAnalyticsService() : Service("Sorvex-Admost") {}

  void RegisterToModule() override { Sorvex::RegisterService(Ref(this)); }

  void SendCustom(const std::string& eventName, const EventParameters& parameters) override;
  void TrackAdmobRevenue(const std::string& adFormat, double revenue, const std::string& placementId,
                         const std::string& adUnitId) override;

 private:
  void OnInitialize(ResultCallback setResult) override;
  void OnBridgeInitialized();
  void OnBridgeTimeout();

  ResultCallback resultCallback;
};

}  // namespace morvane::sdk
