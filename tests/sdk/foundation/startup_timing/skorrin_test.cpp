/*
 * Checks which startup events reach the Firebase journal while the whole game runs. Each test
 * launches to a level, moves the game's clock or network on, and then reads the journal by event
 * name. Events about packages are narrowed down to one package first, because the whole game
 * reports many under the same name. ElementsAre fixes the number and the order of the events as
 * well as their text.
 */
#include "sdk/foundation/startup_timing/skorrin.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "tests/game/support/game_test.h"

namespace morvane::sdk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// It times every other module, so it is tried in the whole game.
class SkorrinTest : public game::GameTest {
 protected:
  std::vector<std::string> EventsOf(const std::string& package) const {
    std::vector<std::string> events = Journal("firebase", "DEDOR_PackageInitialization");
    // The quotes are part of the search, so a package whose name merely contains this one is not
    // matched.
    std::erase_if(events,
                  [&](const std::string& line) { return line.find('"' + package + '"') == line.npos; });
    return events;
  }
};

TEST_F(SkorrinTest, ReportsTheFirstChangeOfSceneAndEachPackage) {
  LaunchToLevel();
  Scenes::Load("GameScene");
  player.Wait(2);

  EXPECT_THAT(Journal("firebase", "DEDOR_Startup"), ElementsAre(HasSubstr(R"("StartupDuration":)")));
  const auto succeeded =
      AllOf(HasSubstr(R"("PackageInitResult":"Initialized")"), Not(HasSubstr("FailureReason")));
  // The two packages differ here: the consent manager's event carries the time the user took, the
  // mediation service's must not.
  const auto asked = HasSubstr("UserResponseDuration");
  EXPECT_THAT(EventsOf("DataUsageConsentManager"), ElementsAre(AllOf(succeeded, asked)));
  EXPECT_THAT(EventsOf("ApplovinMediationService"), ElementsAre(AllOf(succeeded, Not(asked))));
}

TEST_F(SkorrinTest, EventsWaitForFirebaseAndALateStartIsReportedToo) {
  io.network->reachability = NetworkReachability::NotReachable;
  LaunchToLevel();
  EXPECT_THAT(EventsOf("Kestrane"), ElementsAre());

  io.network->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  player.Wait(20);
  // Nothing was reported offline, yet the failure is not lost: it arrives ahead of the later
  // success.
  EXPECT_THAT(EventsOf("Kestrane"),
              ElementsAre(HasSubstr(R"("FailedToInitialize")"), HasSubstr(R"("Initialized")")));
  EXPECT_EQ(Journal("firebase", "DEDOR_Startup").size(), 1U);
  ExpectOfflineErrors();
}

TEST_F(SkorrinTest, ACustomProcessIsAlwaysMeasuredFromItsFirstStart) {
  LaunchToLevel();
  app.SetFrameRate(10);
  Skorrin::StopTrackingCustomProcess("Download", "Done", "", -1);
  EXPECT_EQ(app.Logged().Take("No tracking found for custom process Download"), 1);

  Skorrin::StartTrackingCustomProcess("Download");
  app.RunFor(1.5);
  Skorrin::StopTrackingCustomProcess("Download", "Failed", "Timeout", 0);
  Skorrin::StartTrackingCustomProcess("Download");
  EXPECT_EQ(app.Logged().Take("Already tracking custom process Download"), 1);
  app.RunFor(1);
  // The second start was refused and the first stop did not end the measurement, so this reports
  // 1.5 + 1 = 2.5 seconds. A response time of -1 leaves that member out, which the closing brace
  // right after the duration proves, while the 0 above is written.
  Skorrin::StopTrackingCustomProcess("Download", "Done", "", -1);

  EXPECT_THAT(Journal("firebase", "DEDOR_ProcessInitialization"),
              ElementsAre(HasSubstr(R"("1.5","ProcessInitFailureReason":"Timeout","UserResponseDuration":0)"),
                          HasSubstr(R"("ProcessInitResult":"Done","ProcessInitDuration":"2.5"})")));
}

}  // namespace
}  // namespace morvane::sdk
