#pragma once

#include <nlohmann/json.hpp>

#include "platform/adjust/local_adjust.h"
#include "platform/admost/local_admost.h"
#include "platform/firebase/local_firebase.h"
#include "platform/firebase/local_firebase_analytics.h"
#include "platform/firebase/local_firebase_remote_config.h"
#include "platform/online_services/local_online_services.h"
#include "platform/usercentrics/local_usercentrics.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {

using Consent = DataUsageConsentManager;
using Json = nlohmann::ordered_json;
using platform::Region;

inline constexpr const char* kFirebaseTemplate = "diWdt4yLB";
inline constexpr const char* kAppLovinTemplate = "fHczTMzX8";

// The shipped consent, remote-configuration and analytics modules, with fresh stand-ins at each launch.
class PrivacyTest : public SdkTest {
 protected:
  PrivacyTest();

  // Launches with an empty journal, starts the modules one after the other as the game does, and lets them
  // get as far as they can without the user.
  void Start();

  // The same for a user who has been through the default popup.
  void StartAsKnownUser();

  // Taps the control and waits for what follows.
  void Press(std::string_view control);
  void TapAt(Vec2 position);
  static bool Shows(std::string_view fragment);

  // The lines of one service, or of one of its events.
  std::vector<Json> Journal(std::string_view service, std::string_view event = {}) const;

  // Those of its events that begin so, in order.
  std::vector<std::string> EventNames(std::string_view service, std::string_view prefix) const;

  // Each claims errors that the log must hold.
  void ExpectLogged(std::initializer_list<std::string_view> fragments);
  void ExpectOfflineErrors();

  Region region = Region::Other;

  // Runs at each launch once the stand-ins are there, before anything has asked them.
  std::function<void()> prepare = [] {};

  // Those of the present run.
  platform::LocalAdjust* adjust = nullptr;
  platform::LocalAdmost* admost = nullptr;
  platform::LocalFirebase* firebase = nullptr;
  platform::LocalFirebaseAnalytics* firebaseAnalytics = nullptr;
  platform::LocalFirebaseRemoteConfig* remoteConfig = nullptr;
  platform::LocalOnlineServices* onlineServices = nullptr;
  platform::LocalUsercentrics* usercentrics = nullptr;

 private:
  void InstallStandIns();
};

}  // namespace morvane::sdk
