/*
 * Fills in the Facebook analytics interface with sends that only warn, on top of the shared start
 * and registration.
 */
#pragma once

#include "sdk/privacy_analytics_config/analytics/facebook_analytics_interface.h"
#include "sdk/privacy_analytics_config/services/null_analytics_service.h"

namespace morvane::sdk {

// Stands where Facebook's analytics would.
class NullFacebookAnalyticsService final
    : public NullAnalyticsService<NullFacebookAnalyticsService, IFacebookAnalyticsService> {
 public:
  // WhenReady passes this failure on at once, so a waiting caller is not left without an answer.
  NullFacebookAnalyticsService()
      : NullAnalyticsService("facebook", InitializationResult::FailedToInitialize) {}

  using NullAnalyticsService::SendCustom;
  // Declaring this overload would hide the inherited two-argument SendCustom, which the
  // using-declaration above keeps callable.
  void SendCustom(Text, std::optional<float>, Data) override { Warn(); }
  void SendAchievedLevel(Text) override { Warn(); }
  void SendCompletedRegistration(Text) override { Warn(); }
  void SendCompletedTutorial(Text, bool) override { Warn(); }
  void SendInitiatedCheckout(Text, Text, int, bool, Text, double) override { Warn(); }
  void SendPurchased(int, Text, Text, Text, double) override { Warn(); }
  void SendSpentCredits(Text, Text, double) override { Warn(); }
  void SendUnlockedAchievement(Text) override { Warn(); }
  void SendAdImpression(double, Text) override { Warn(); }
};

}  // namespace morvane::sdk
