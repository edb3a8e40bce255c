/*
 * Follows notifications from scheduling through delivery to the click, using a clock that the
 * tests move by hand. WaitUntil jumps to a time, and a following RunFor gives the app the frames
 * in which it notices what is due. Starting the module again within a test stands for a relaunch,
 * which reads back the stored list and the schedule of the device. Results are read from Wendrel's
 * list, the device's state, the log and the journals of the analytics services.
 */
#include <filesystem>

#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "sdk/player_services/notifications/wendrel.h"
#include "tests/sdk/player_services/services_test.h"

namespace morvane::sdk {
namespace {

using namespace std::chrono_literals;
using platform::PermissionStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class NotificationsTest : public ServicesTest {
 protected:
  // Worked out anew at every call, so it moves on once the clock passes midnight. Tests that need
  // the same moment later keep it in a variable.
  static DateTime Tomorrow() { return Calendar::LocalNow().Date() + 24h; }
  void WaitUntil(DateTime time) { app.Clock().Advance(time - Calendar::LocalNow()); }

  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (const Notification& each : Wendrel::ScheduledNotifications()) ids.push_back(each.id);
    return ids;
  }

  // Delivers a notification with that data, and has the user come back through it.
  void Click(const std::string& extraData) {
    // Both uses of Tomorrow() come before the clock moves and so name the same noon. The next
    // Click then lands one day later.
    Wendrel::ScheduleNotification({.id = 1, .deliveryDate = Tomorrow() + 12h, .extraData = extraData});
    // The app loses focus before the notification is due, so it arrives in the background. Opening
    // it comes before the focus returns, as when a user taps it to come back.
    app.SetFocus(false);
    WaitUntil(Tomorrow() + 12h);
    app.RunFor(1.1);
    Notifications().Open(1);
    app.SetFocus(true);
    app.RunFor(0.5);
  }
};

TEST_F(NotificationsTest, DeliveriesOutsideTheRemoteHoursAreRefused) {
  // 7.5 means half past seven. Only the start of the range is set here; the end, at 22:00, isn't
  // part of this table.
  SetRemote({{"notificationTimeRangeStart", 7.5}});
  StartModule<Wendrel>();
  // The limits work by the minute: 22:00:59 still belongs to 22:00 and is accepted, while 22:01:00
  // is refused.
  for (const auto& [time, accepted] : {std::pair<TimeSpan, bool>{7h + 29min + 59s, false},
                                       {7h + 30min, true},
                                       {22h + 59s, true},
                                       {22h + 1min, false}}) {
    const Notification notification{.id = 1, .deliveryDate = Tomorrow() + time};
    // The rows share id 1, and with true the earlier notification gives way. The third row
    // therefore lists one, not two, and the fourth lists none, because the old one goes even
    // though the new one is refused.
    Wendrel::ScheduleNotification(notification, true);
    EXPECT_EQ(Wendrel::ValidateNotification(notification), accepted);
    EXPECT_EQ(Listed().size(), accepted ? 1u : 0u);
    EXPECT_EQ(app.Logged().Take("Notification 1 won't be scheduled"), accepted ? 0 : 1);
  }
}

TEST_F(NotificationsTest, TheListAndTheScheduleSurviveARelaunch) {
  StartModule<Wendrel>();
  // A fixed date makes the text below predictable: 90 minutes after nine is 10:30.
  WaitUntil(DateTime::FromDate(2031, 3, 9) + 9h);
  const Notification weekly{.id = 7, .title = "Boo", .repeatInterval = 7 * 24h, .deliveryInterval = 90min};
  // Scheduled without the second argument, the two with id 8 stand side by side, so 8 is listed
  // twice after the relaunch.
  for (const Notification& each : {weekly,
                                   {.id = 8, .deliveryInterval = 2h},
                                   {.id = 8, .deliveryInterval = 3h},
                                   {.id = 9, .deliveryInterval = 1h}})
    Wendrel::ScheduleNotification(each);
  Wendrel::CancelNotification(9);

  StartModule<Wendrel>();
  EXPECT_THAT(Listed(), ElementsAre(7, 8, 8));
  EXPECT_THAT(
      Wendrel::ScheduledNotifications()[0].ToString(),
      testing::HasSubstr("Title: Boo\nSubtitle: \nBody: \nSmallIcon: \nLargeIcon: \nShowInForeground: False\n"
                         "DeliveryDate: 03/09/2031 10:30:00\nRepeatInterval: "
                         "7:00:00:00.0000000\nDeliveryInterval: 0:01:30:00.0000000\n"));
  EXPECT_TRUE(Wendrel::ValidateNotification(weekly));
  // With neither a date nor an interval there is no time to deliver at.
  EXPECT_FALSE(Wendrel::ValidateNotification({.id = 9}));

  Wendrel::CancelAllScheduledNotifications();
  // The list is read back after a new start, which shows that the cancellation was stored as well
  // as applied.
  StartModule<Wendrel>();
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_THAT(Notifications().Device().scheduled, IsEmpty());
}

TEST_F(NotificationsTest, DeliversWhenDueAndRepeatsOnTheBeatAfterALongAbsence) {
  StartModule<Wendrel>();
  // Kept, because Tomorrow() gives a later day once the clock has moved on.
  const DateTime first = Tomorrow() + 12h;
  Wendrel::ScheduleNotification({.id = 1, .deliveryDate = first, .repeatInterval = 24h});
  Wendrel::ScheduleNotification({.id = 2, .deliveryDate = first + 1h});
  std::vector<int> received;
  Wendrel::NotificationReceived.Add([&](int id, const std::string&) { received.push_back(id); });
  // Two seconds of running end one second before the delivery; five more go past it.
  WaitUntil(first - 3s);
  app.RunFor(2);
  EXPECT_THAT(received, IsEmpty());
  app.RunFor(5);
  EXPECT_THAT(received, ElementsAre(1));

  app.Quit();
  // The clock now stands about 60 hours after the first delivery. The beats at 24 and 48 hours
  // were missed and the next is at 72, so the schedule keeps its rhythm and doesn't restart from
  // the launch.
  app.Clock().Advance(60h);
  StartModule<Wendrel>();
  // One entry for each id: the repeats missed by the first don't pile up in the tray.
  EXPECT_EQ(Notifications().Device().displayed.size(), 2u);
  EXPECT_EQ(Notifications().Device().scheduled.size(), 1u);
  EXPECT_EQ(Notifications().Device().scheduled.at(1).fireTime, first + 72h);

  Notifications().Open(2);
  // The first launch after the tap reports the click, and the one after it must not report it
  // again.
  for (const int reports : {1, 0}) {
    StartModule<Wendrel>();
    EXPECT_EQ(app.Logged().Take("OnNotificationClicked ID: 2"), reports);
  }
  Wendrel::CancelAllDisplayedNotifications();
  EXPECT_THAT(Notifications().Device().displayed, IsEmpty());
}

// The device keeps no more than a launch reads: the tray gives way first, then the schedule, the largest of
// each first, and the log names what went.
TEST_F(NotificationsTest, TheDeviceWritesOnlyWhatTheNextLaunchReads) {
  StartModule<Wendrel>();
  platform::LocalNotificationCenter& device = Notifications();
  device.RegisterNotificationChannel({.id = "big"});
  const DateTime due = Tomorrow() + 12h;
  // Goes straight to the device, past Wendrel. The title gives the notification its size.
  const auto schedule = [&device](int id, size_t kilobytes, DateTime at) {
    device.SendNotificationWithExplicitID({.title = std::string(kilobytes * 1000, 'x'), .fireTime = at},
                                          "big", id);
  };
  for (const auto& [id, kilobytes] : {std::pair{1, 400}, {2, 100}, {3, 300}}) schedule(id, kilobytes, due);
  WaitUntil(due);
  app.RunFor(1.5);
  ASSERT_EQ(device.Device().displayed.size(), 3u);

  // The tray holds 800 kilobytes and this adds 400, which is too much. Dropping notification 1,
  // the largest shown, brings the total back to 800.
  schedule(4, 400, due + 24h);
  EXPECT_EQ(app.Logged().Take("the shown notifications 1 ("), 1);
  // With 300 and 100 in the tray and 400 scheduled, 900 more makes 1700. Emptying the tray still
  // leaves 1300, so the schedule must give up its largest, which is the new one. Notification 4
  // remains.
  schedule(5, 900, due + 48h);
  EXPECT_EQ(app.Logged().Take("the shown notifications 3, 2 ("), 1);
  EXPECT_EQ(app.Logged().Take("the scheduled notifications 5 ("), 1) << "then the largest of the schedule";
  EXPECT_LE(std::filesystem::file_size(data.Path() / "notifications.json"),
            platform::NotificationFile::kMaxBytes);

  StartModule<Wendrel>();
  EXPECT_FALSE(app.Logged().Contains("are lost"));
  EXPECT_THAT(Notifications().Device().displayed, IsEmpty());
  EXPECT_EQ(Notifications().Device().scheduled.size(), 1u);
  EXPECT_TRUE(Notifications().IsScheduled(4));
}

TEST_F(NotificationsTest, AClickSendsTheEventThatItsDataNames) {
  StartModule<Wendrel>();
  int clicks = 0;
  Wendrel::NotificationClicked.Add([&](int, const std::string&) { ++clicks; });

  Click(R"({"Name": "MapPlay", "Parameters": {"day": 3, "from": "tray"}})");
  EXPECT_EQ(Journal("adjust", "MapPlay").size(), 1u);
  EXPECT_EQ(Journal("firebase", "MapPlay").at(0).at("parameters").dump(), R"({"day":3,"from":"tray"})");

  // A name that isn't among the known events is logged and still sent to Firebase, but not to
  // Adjust.
  Click(R"({"Name": "Stray"})");
  ExpectLogged({"Stray doesn't exist in SorvexEvents."});
  EXPECT_EQ(Journal("firebase", "Stray").size(), 1u);
  EXPECT_THAT(Journal("adjust", "Stray"), IsEmpty());

  Click("{}");
  Click("not json");
  // Data without a name and data that isn't JSON log one error each. The click itself is announced
  // all the same, which makes four.
  EXPECT_EQ(app.Logged().Take("Error [Wendrel]"), 2);
  EXPECT_EQ(clicks, 4);
}

TEST_F(NotificationsTest, ADenialCountsFromTheNextLaunch) {
  // The answer comes after four seconds and is a refusal, so the notification below is scheduled
  // while the request is still open.
  prepare = [] { Notifications().script.Always("requestPermission", {.fails = true, .delay = 4}); };
  StartModule<Wendrel>();
  Wendrel::ScheduleNotification({.id = 1, .deliveryDate = Tomorrow() + 12h});
  // The refusal ends this start as ready, though it clears the list. Only the following start
  // reports Disabled.
  ASSERT_TRUE(app.RunUntil(Wendrel::Ready, 5));
  EXPECT_NEAR(Wendrel::Instance().UserResponseDuration(), 4, 0.1);
  EXPECT_THAT(Listed(), IsEmpty());

  StartModule<Wendrel>();
  ExpectLogged({"[Wendrel] Initialization failed with reason: Disabled"});
}

TEST_F(NotificationsTest, EveryStartEndsInAResult) {
  prepare = [] { Notifications().SetPermission(PermissionStatus::NotificationsBlockedForApp); };
  StartModule<Wendrel>();
  ExpectLogged({"[Wendrel] Initialization failed with reason: Disabled"});

  prepare = [] { Notifications().SetPermission(PermissionStatus::RequestPending); };
  StartModule<Wendrel>();
  EXPECT_TRUE(Wendrel::Ready());

  // A cut store starts empty, as a damaged one does, and the next change writes it anew.
  Preferences::SetString("Wendrel", "not Base64!");
  StartModule<Wendrel>();
  EXPECT_TRUE(Wendrel::Ready());
  EXPECT_EQ(app.Logged().Take("Error raised at deserialization process"), 1);
  Wendrel::ScheduleNotification({.id = 1, .deliveryDate = Tomorrow() + 12h});
  StartModule<Wendrel>();
  EXPECT_THAT(Listed(), ElementsAre(1));
  EXPECT_FALSE(app.Logged().Contains("deserialization"));
}

}  // namespace

}  // namespace morvane::sdk
