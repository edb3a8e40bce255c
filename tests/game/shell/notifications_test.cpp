/*
 * Leaves and re-enters the running game at chosen times after its first launch, and reads which
 * reminders are then scheduled with the notification service. Losing the focus schedules them and
 * regaining it cancels them, whether the player is in a level, on the map or still waiting for the
 * game to start. Launch has to run before LeaveAfter, because it notes the first launch time from
 * which the clock is set.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/meta/notification_manager.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "sdk/player_services/notifications/wendrel.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using sdk::Notification;
using sdk::Wendrel;
using testing::ElementsAre;

// The service's own order is kept, and the tests compare it exactly: the very first leaving gives
// 2 before 1, later ones 1 before 2.
std::vector<int> ScheduledIds() {
  std::vector<int> ids;
  for (const Notification& notification : Wendrel::ScheduledNotifications()) ids.push_back(notification.id);
  return ids;
}

// The result points into a static list that the next call refills, so copy it when two are needed
// together. An unknown id gives an empty notification, which fails the checks without ending the
// run.
const Notification& Scheduled(int id) {
  static const Notification none;
  static std::vector<Notification> all;
  all = Wendrel::ScheduledNotifications();
  const auto found = std::ranges::find(all, id, &Notification::id);
  return found == all.end() ? none : *found;
}

double HoursUntil(const Notification& notification) {
  return std::chrono::duration<double, std::ratio<3600>>(notification.deliveryDate - Calendar::LocalNow())
      .count();
}

class NotificationsTest : public GameTest {
 protected:
  NotificationsTest() { ResumeAt(2); }

  void LeaveAfter(std::chrono::minutes sinceFirstLaunch) {
    // The time is set from the first launch and not added to the last leaving, so 30 minutes after
    // an earlier 5 means 30 in all.
    app.Clock().SetUtcNow(*firstLaunch + sinceFirstLaunch);
    app.SetFocus(false);
    app.RunFor(0.1);
  }
  void ComeBack() {
    app.SetFocus(true);
    app.RunFor(0.1);
  }

  void Launch() {
    LaunchToLevel();
    // The saved time is local, while the test clock is set in UTC.
    firstLaunch = Calendar::ToUtc(*DateTime::Parse(PlayerPrefsManager::GameFirstOpenTime()));
  }

  std::optional<DateTime> firstLaunch;
};

TEST_F(NotificationsTest, LeavingSchedulesTheFirstDaysOnlyWhileTheyLastAndComingBackCancelsAll) {
  Launch();
  LeaveAfter(std::chrono::minutes(5));
  EXPECT_THAT(ScheduledIds(), ElementsAre(2, 1, 3, 4, 5)) << "the first time ever";
  EXPECT_EQ(Preferences::GetInt("IsFirstLogOutNotificationsScheduledBefore"), 1);
  // The very first time, the two hours count from the leaving itself, although five minutes have
  // already gone by.
  EXPECT_NEAR(HoursUntil(Scheduled(1)), 2, 0.01);
  ComeBack();
  EXPECT_THAT(ScheduledIds(), testing::IsEmpty());

  LeaveAfter(std::chrono::minutes(30));
  EXPECT_THAT(ScheduledIds(), ElementsAre(1, 2, 3, 4, 5));
  // From the second leaving on, they count from the first launch: 2 hours less 30 minutes leaves
  // 1.5, and 24 hours less 30 minutes leaves 23.5. After 30 hours both times are past, so neither
  // is scheduled.
  EXPECT_NEAR(HoursUntil(Scheduled(1)), 1.5, 0.01);
  EXPECT_NEAR(HoursUntil(Scheduled(2)), 23.5, 0.01);
  ComeBack();

  LeaveAfter(std::chrono::hours(30));
  EXPECT_THAT(ScheduledIds(), ElementsAre(3, 4, 5));
}

TEST_F(NotificationsTest, APlayerWhoLeavesFromTheMapIsRemindedToo) {
  Launch();
  player.Press("TopBar/Home");
  ASSERT_TRUE(player.WaitUntil([] { return Scenes::IsLoaded("MapScene"); }, 10));
  LeaveAfter(std::chrono::minutes(5));
  EXPECT_THAT(ScheduledIds(), ElementsAre(2, 1, 3, 4, 5));
  ComeBack();
  EXPECT_THAT(ScheduledIds(), testing::IsEmpty());
}

TEST_F(NotificationsTest, APlayerWhoLeavesWhileTheGameStartsIsRemindedToo) {
  app.Launch();
  ASSERT_TRUE(player.WaitUntil([] { return Wendrel::Ready(); }, 20));
  // The service is ready but no level is loaded, which is the short stretch of the start that this
  // test is about.
  ASSERT_FALSE(Scenes::IsLoaded("GameScene"));
  app.SetFocus(false);
  app.RunFor(0.1);
  EXPECT_THAT(ScheduledIds(), ElementsAre(2, 1, 3, 4, 5));
  ComeBack();
  EXPECT_THAT(ScheduledIds(), testing::IsEmpty());
  player.ReachLevel();
}

TEST_F(NotificationsTest, TheLaterOnesComeOnTheirDayInTheEveningInThePlayersLanguage) {
  Launch();
  LeaveAfter(std::chrono::minutes(5));
  const DateTime today = Calendar::LocalNow().Date();
  struct Expected {
    int id;
    std::string title;
    int fromDay;
    int toDay;
  };
  for (const Expected& e :
       {Expected{3, "Ready to reap some souls?😵", 3, 3},
        Expected{4, "Ready to give people a comic end?😵", 7, 7}, Expected{5, "We missed you!", 8, 13}}) {
    SCOPED_TRACE(e.id);
    const Notification& notification = Scheduled(e.id);
    EXPECT_EQ(notification.title, e.title);
    // Whole days are counted from the date, so 19:30 on the third day, 3 days and 19.5 hours on,
    // still counts as 3.
    const auto days = std::chrono::floor<std::chrono::days>(notification.deliveryDate - today).count();
    EXPECT_GE(days, e.fromDay);
    EXPECT_LE(days, e.toDay);
    EXPECT_GE(notification.deliveryDate.Hour(), 19);
    EXPECT_LT(notification.deliveryDate.Hour(), 21);
    EXPECT_EQ(notification.smallIcon, "icon_small");
    // Only the fifth repeats, once a week; the others come a single time.
    EXPECT_EQ(notification.repeatInterval,
              e.id == 5 ? std::optional<TimeSpan>(std::chrono::days(7)) : std::nullopt);
  }
  EXPECT_EQ(Scheduled(1).body, "Come back and play again!☠️");

  // The two-minute one, which the game does not use, reads as the two-hour one.
  NotificationManager::Instance()->SetFirstLogout2MinLaterNotification();
  // Both are copied, since the second lookup refills the list behind the first.
  const Notification twoHours = Scheduled(1);
  const Notification twoMinutes = Scheduled(6);
  EXPECT_EQ(twoMinutes.title, twoHours.title);
  EXPECT_EQ(twoMinutes.body, twoHours.body);
  EXPECT_NEAR(HoursUntil(twoMinutes), 2.0 / 60, 0.001);
  EXPECT_TRUE(app.Logged().Contains("2 mint Notification *******"));
}

TEST_F(NotificationsTest, WithoutAFirstLaunchTimeNothingIsScheduledAndTheTimeIsNoted) {
  Launch();
  Preferences::SetInt("IsFirstLogOutNotificationsScheduledBefore", 1);
  // The saved time is cleared only after Launch has taken its own copy, so LeaveAfter can still
  // set the clock.
  PlayerPrefsManager::SetGameFirstOpenTime("");
  LeaveAfter(std::chrono::hours(1));
  EXPECT_THAT(ScheduledIds(), testing::IsEmpty());
  const std::optional<DateTime> noted = DateTime::Parse(PlayerPrefsManager::GameFirstOpenTime());
  ASSERT_TRUE(noted);
  EXPECT_LT(Calendar::LocalNow() - *noted, std::chrono::seconds(1));
}

TEST_F(NotificationsTest, TheDailyHintsItemKeepsThemAllAway) {
  Launch();
  LeaveAfter(std::chrono::minutes(5));
  ComeBack();
  // The same leaving that scheduled reminders before must schedule none once the item is owned.
  sdk::Knapsor::AddItem("daily_hints", 1);
  LeaveAfter(std::chrono::minutes(10));
  EXPECT_THAT(ScheduledIds(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvane::game
