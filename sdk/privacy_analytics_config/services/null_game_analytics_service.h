/*
 * Fills in the GameAnalytics interface with sends that only warn, while the base template supplies
 * registration, the start's answer and SendCustom.
 */
#pragma once

#include "sdk/privacy_analytics_config/analytics/game_analytics_interface.h"
#include "sdk/privacy_analytics_config/services/null_analytics_service.h"

namespace morvane::sdk {

// Stands where GameAnalytics would.
class NullGameAnalyticsService final
    : public NullAnalyticsService<NullGameAnalyticsService, IGameAnalyticsService> {
 public:
  // Reports a failed start at once to anyone who calls WhenReady.
  NullGameAnalyticsService() : NullAnalyticsService("game", InitializationResult::FailedToInitialize) {}

  void SendDesignEvent(Text, Data) override { Warn(); }
  void SendDesignEvent(Text, float, Data) override { Warn(); }
  void SendBusinessEvent(Text, int, Text, Text, Text, Data) override { Warn(); }
  void SendErrorEvent(ErrorSeverity, Text, Data) override { Warn(); }
  void SendResourceEvent(ResourceFlowType, Text, float, Text, Text, Data) override { Warn(); }
  // The three ad overloads differ in what follows the two texts: nothing, an int64_t or an
  // AdError. Each needs its own override, or the class would stay abstract if the interface
  // declares them pure.
  void SendAdEvent(AdAction, AdType, Text, Text, Data) override { Warn(); }
  void SendAdEvent(AdAction, AdType, Text, Text, int64_t, Data) override { Warn(); }
  void SendAdEvent(AdAction, AdType, Text, Text, AdError, Data) override { Warn(); }
  void SendProgressionEvent(ProgressionStatus, Progression, Data) override { Warn(); }
  void SendProgressionEvent(ProgressionStatus, Progression, int, Data) override { Warn(); }
  void SendImpressionEvent(Text, Text, Text, Text, Text, double, Text, Text, Text, Text) override { Warn(); }
};

}  // namespace morvane::sdk
