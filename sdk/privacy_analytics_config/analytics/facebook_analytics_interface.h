/*
 * Declares the Facebook event calls that an implementing class must supply, beside the custom
 * events inherited from the shared analytics base.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/privacy_analytics_config/analytics/analytics_service.h"

namespace morvane::sdk {

// Facebook's analytics, with its standard events.
class IFacebookAnalyticsService : public virtual IAnalyticsService {
 public:
  using Text = const std::string&;
  using Data = const EventParameters&;

  using IAnalyticsService::SendCustom;
  // Without the using-declaration above, this overload would hide the inherited ones.
  // `std::nullopt` means no value to sum, unlike 0, and the parameters have no default.
  virtual void SendCustom(Text eventName, std::optional<float> valueToSum, Data parameters) = 0;
  virtual void SendAchievedLevel(Text level) = 0;
  virtual void SendCompletedRegistration(Text registrationMethod) = 0;
  virtual void SendCompletedTutorial(Text contentId, bool success) = 0;
  virtual void SendInitiatedCheckout(Text contentId, Text contentType, int numItems,
                                     bool paymentInfoAvailable, Text currency, double totalPrice) = 0;
  // The content type precedes the content id here, the reverse of SendInitiatedCheckout; both are
  // texts, so a swap compiles.
  virtual void SendPurchased(int numItems, Text contentType, Text contentId, Text currency, double price) = 0;
  virtual void SendSpentCredits(Text contentId, Text contentType, double totalValue) = 0;
  virtual void SendUnlockedAchievement(Text description) = 0;
  virtual void SendAdImpression(double value, Text currency) = 0;
};

}  // namespace morvane::sdk
