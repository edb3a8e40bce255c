#pragma once

#include <optional>

#include "platform/firebase/firebase_analytics.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for Firebase Analytics and writes to the journal. It refuses events until its collection switch
// has been set, and while the switch is off it records nothing about the player. Its script's operations are
// "set_collection" and "log_event".
class LocalFirebaseAnalytics final : public IFirebaseAnalytics {
 public:
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetConsent(const std::map<ConsentType, ConsentStatus>& consents) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;

  StandInScript script;

 private:
  std::optional<bool> collecting;
};

}  // namespace morvane::platform
