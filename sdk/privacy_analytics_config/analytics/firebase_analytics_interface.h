/*
 * Declares the Firebase event calls as pure virtual methods over the shared analytics base. Each
 * standard event takes its own fields as typed arguments and further ones as a parameter list,
 * which is mostly optional. Where an amount may be whole or fractional, a pair of overloads keeps
 * the two number types apart up to the implementation.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/firebase/firebase_names.h"
#include "sdk/privacy_analytics_config/analytics/analytics_service.h"

namespace morvane::sdk {

// Firebase Analytics, with its standard events. Parameters that are whole numbers, floats or texts are sent;
// any other is logged and left out.
class IFirebaseAnalyticsService : public virtual IAnalyticsService {
 public:
  // These two are never held back.
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;

  virtual void SendAppOpen(const EventParameters& extraParameters = {}) = 0;
  // Five texts follow the revenue, so the compiler cannot catch a swap among them.
  virtual void SendAdImpression(double revenue, const std::string& networkName, const std::string& adUnitId,
                                const std::string& adFormat, const std::string& sdkSource,
                                const std::string& currency, const EventParameters& extraParameters = {}) = 0;
  // The amount's type must be exact. With a plain `5`, an int converts equally well to int64_t and
  // to double, so the call is ambiguous and does not compile; `int64_t{5}` picks this overload and
  // `5.0` the next.
  virtual void SendEarnVirtualCurrency(const std::string& currency, int64_t amount,
                                       const EventParameters& extraParameters = {}) = 0;
  virtual void SendEarnVirtualCurrency(const std::string& currency, double amount,
                                       const EventParameters& extraParameters = {}) = 0;
  virtual void SendLevelStart(const std::string& levelName, const EventParameters& extraParameters = {}) = 0;
  virtual void SendLevelEnd(const std::string& levelName, bool success,
                            const EventParameters& extraParameters = {}) = 0;
  virtual void SendLevelUp(int64_t level, const EventParameters& extraParameters = {}) = 0;
  // The parameters have no default here, so a call with two arguments can only mean the overload
  // above. To name a character, pass a list as well, even an empty one.
  virtual void SendLevelUp(int64_t level, const std::string& character,
                           const EventParameters& extraParameters) = 0;
  virtual void SendScreenView(const std::string& screenClass, const std::string& screenName,
                              const EventParameters& extraParameters = {}) = 0;
  // The same rule for the amount's type holds for this pair.
  virtual void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                                        int64_t amount, const EventParameters& extraParameters = {}) = 0;
  virtual void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName,
                                        double amount, const EventParameters& extraParameters = {}) = 0;
  virtual void SendTutorialBegin(const EventParameters& extraParameters = {}) = 0;
  virtual void SendTutorialEnd(const EventParameters& extraParameters = {}) = 0;
};

}  // namespace morvane::sdk
