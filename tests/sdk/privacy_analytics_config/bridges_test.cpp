/*
 * Checks when the SDK bridges start, what consent and user id they hand on, and how the modules
 * cope when an SDK fails or calls back from another thread. The tests script the local SDKs in
 * prepare, start the app, and read the results from the journal and from each bridge's Ready.
 */
#include "sdk/foundation/bridges/qv_admost_bridge.h"
#include "sdk/foundation/bridges/qv_engine_bridge.h"
#include "sdk/foundation/bridges/qv_firebase_bridge.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "tests/sdk/privacy_support/privacy_test.h"

namespace morvane::sdk {
namespace {

using testing::IsEmpty;

class BridgesTest : public PrivacyTest {
 protected:
  // The id comes from Adjust and must reach each of the four services exactly once. The size is
  // asserted first, so a missing line ends the check before it is indexed.
  void ExpectEveryoneHasTheDeviceId() {
    for (const auto& [service, event] : {std::pair{"admost", "set_adjust_user_id"},
                                         {"crashlytics", "set_user_id"},
                                         {"firebase", "set_user_id"},
                                         {"online_services", "set_external_user_id"}}) {
      ASSERT_EQ(Journal(service, event).size(), 1) << service;
      EXPECT_EQ(Journal(service, event)[0].at("user_id"), platform::LocalAdjust::kDeviceId);
    }
  }
};

TEST_F(BridgesTest, OnlyAdmostAndTheCrashReporterWaitForConsent) {
  region = Region::Eea;
  Start();
  EXPECT_TRUE(QVFirebaseBridge::Ready());
  EXPECT_TRUE(QVEngineBridge::Ready());
  EXPECT_THAT(Journal("admost"), IsEmpty());
  EXPECT_THAT(Journal("crashlytics"), IsEmpty());

  Press("Accept");
  EXPECT_TRUE(QVAdmostBridge::Ready());
  // Admost learns of the consent as part of its start call, which is why it cannot start before
  // the answer.
  EXPECT_EQ(Journal("admost", "start").at(0).at("user_consent"), "1");
  EXPECT_EQ(Journal("crashlytics", "set_collection").at(0).at("enabled"), true);
  ExpectEveryoneHasTheDeviceId();
}

TEST_F(BridgesTest, FailingSdksAreReportedAndHoldNobodyUpForLong) {
  prepare = [this] {
    // Adjust is left working, so there is still a device id to hand on when the other SDKs fail.
    for (platform::StandInScript* script : {&firebase->script, &admost->script, &onlineServices->script})
      script->Otherwise({.fails = true});
  };
  StartAsKnownUser();
  ASSERT_TRUE(app.RunUntil(Sorvex::Ready, 11));
  ExpectLogged({"Firebase app init result: UnavailableOther", "Firebase is failed to initialize",
                "OnInitialized: The local Admost", "An exception occurred during", "were told to fail",
                "failed with reason: ThirdParty", "[Sorvex-Admost] Initialization failed"});
  EXPECT_FALSE(QVFirebaseBridge::Ready() || QVAdmostBridge::Ready() || QVEngineBridge::Ready());
  EXPECT_EQ(Journal("crashlytics").size(), 2) << "it is still given its consent and its user id";
}

TEST_F(BridgesTest, AdmostNeedsAnAppId) {
  WriteConfig("AdmostConfig");
  StartAsKnownUser();
  ExpectLogged(
      {"Application ID is invalid!", "reason: InvalidConfig", "[Nimbrel-Admost] Initialization failed"});
  // The missing id is caught before the SDK is called, so not even a failed start is recorded.
  EXPECT_THAT(Journal("admost"), IsEmpty());
}

using BridgesThreads = BridgesTest;

// The alias gives this test a suite name of its own, by which a filter can select it, with the
// fixture unchanged.
TEST_F(BridgesThreads, CallbacksFromOtherThreadsReachTheModulesOnTheMainOne) {
  region = Region::Eea;
  int calls = 0;
  // Takes whatever arguments a callback brings, so one lambda serves all the registrations. It
  // notes the current thread as the main one and must therefore be created there.
  const auto onMainThread = [&calls, main = std::this_thread::get_id()](const auto&...) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    ++calls;
  };
  prepare = [&] {
    for (platform::StandInScript* script :
         {&adjust->script, &admost->script, &firebase->script, &onlineServices->script, &remoteConfig->script,
          &usercentrics->script})
      script->Otherwise({.fromAnotherThread = true});
    Consent::ConsentUpdated.Add(onMainThread);
    Consent::WhenReady(onMainThread);
    QVAdmostBridge::WhenReady(onMainThread);
    QVEngineBridge::WhenReady(onMainThread);
    QVFirebaseBridge::WhenReady(onMainThread);
  };
  Start();
  Press("Accept");
  ASSERT_TRUE(app.RunUntil(Sorvex::Ready, 5));
  Sorvex::Service<IAdjustAnalyticsService>()->SetAttributionChangeCallback(onMainThread);
  adjust->ChangeAttribution({.trackerName = "Posters"});
  app.RunFor(0.5);

  // One consent update, four WhenReady calls and one attribution change make six; a callback that
  // ran twice or not at all would show here.
  EXPECT_EQ(calls, 6);
  ExpectEveryoneHasTheDeviceId();
  // The registered callbacks refer to the local counter, so the app ends while that still exists.
  app.Quit();
}

}  // namespace
}  // namespace morvane::sdk
