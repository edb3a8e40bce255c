#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace morvane::platform {

// One value of an event.
struct FirebaseParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

// Firebase Analytics. Any call throws `FirebaseException` while Firebase is not usable.
class IFirebaseAnalytics {
 public:
  virtual ~IFirebaseAnalytics() = default;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consents) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

}  // namespace morvane::platform
