/*
 * The focus callback either clears the whole schedule or runs ScheduleAll, which works out the
 * delays and calls the Set methods. These pick the texts, the moment and the type, and
 * ScheduleNotification turns that into the SDK's object. The two short reminders count from the
 * player's first session and the three long ones from the current day. A preference flag tells the
 * first round from later ones, which read the stored first-open time to find what is left of the
 * short delays.
 */
#include "game/shell/meta/notification_manager.h"

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/player_services/notifications/wendrel.h"

namespace morvane::game {
namespace {

constexpr std::string_view kScheduledBeforeKey = "IsFirstLogOutNotificationsScheduledBefore";
// Both numbers serve twice: as the full delay in the first round, and later as the age of the
// first session from which the reminder is no longer scheduled.
constexpr double kFirstHours = 2;
constexpr double kSecondHours = 24;
constexpr float kEarliestHour = 19;
constexpr float kLatestHour = 21;
constexpr int kRepeatDays = 7;

std::string Text(std::string_view key, std::string_view suffix = {}) {
  return sdk::Globarin::Get(key, "") + std::string(suffix);
}

TimeSpan Hours(double hours) {
  // The duration is held as a double, so fractions count: 0.5 becomes 30 minutes.
  return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<3600>>(hours));
}

// That many days after today's midnight, at a random moment of the evening.
DateTime EveningAfter(int days) {
  // Date() drops the time of day before the days are added. A call at 23:00 with 3 days thus lands
  // between 19:00 and 21:00 three dates later, not 23 hours further on.
  return Calendar::LocalNow().Date() + std::chrono::days(days) +
         Hours(Random::Range(kEarliestHour, kLatestHour));
}

}  // namespace

void NotificationManager::OnApplicationFocus(bool hasFocus) {
  // Owning the item takes the cancelling path on a loss of focus too, so reminders scheduled
  // before it was acquired do not stay behind.
  if (hasFocus || OwnsDailyHintsItem()) {
    sdk::Wendrel::CancelAllScheduledNotifications();
    return;
  }
  ScheduleAll();
}

void NotificationManager::ScheduleAll() {
  if (Preferences::GetInt(kScheduledBeforeKey) == 0) {
    SetFirstLogout24HoursLaterNotification(kSecondHours);
    SetFirstLogout2HoursLaterNotification(kFirstHours);
    // From now on the other branch runs, which shortens the delays instead of starting them again
    // in full.
    Preferences::SetInt(kScheduledBeforeKey, 1);
  } else {
    const std::optional<DateTime> firstOpen = DateTime::Parse(PlayerPrefsManager::GameFirstOpenTime());
    const DateTime now = Calendar::LocalNow();
    if (!firstOpen) {
      // Without a readable first-open time there is nothing to measure from, so this moment is
      // stored and the next loss of focus counts from it.
      PlayerPrefsManager::SetGameFirstOpenTime(now.ToString());
      return;
    }
    timeElapsedFromFirstSession = now - *firstOpen;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(timeElapsedFromFirstSession).count();
    // With 1.5 hours gone, the reminders come in 0.5 and 22.5 hours; with 5 gone, only the second
    // is set, in 19 hours. The strict comparisons keep a reminder from being set with no delay
    // left.
    if (hours < kFirstHours) SetFirstLogout2HoursLaterNotification(kFirstHours - hours);
    if (hours < kSecondHours) SetFirstLogout24HoursLaterNotification(kSecondHours - hours);
  }
  Set3DayLaterNotificationIfNotLogin();
  Set7DayLaterNotificationIfNotLogin();
  Set8Or14DayLaterNotificationIfNotLoginRepeatIn7Day();
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& body,
                                               DateTime deliveryTime, NotificationType type,
                                               int repeatIntervalDays) const {
  sdk::Notification notification;
  // The type doubles as the id, so with the override flag below, a new notification takes the
  // place of a pending one of the same type.
  notification.id = static_cast<int>(type);
  notification.title = title;
  notification.body = body;
  notification.smallIcon = "icon_small";
  notification.largeIcon = "icon_large";
  notification.deliveryDate = deliveryTime;
  // With 0 days the interval stays unset, which is how the one-time reminders are made.
  if (repeatIntervalDays > 0) notification.repeatInterval = std::chrono::days(repeatIntervalDays);
  sdk::Wendrel::ScheduleNotification(notification, /*overrideIfAlreadyExists=*/true);
}

void NotificationManager::SetFirstLogout2HoursLaterNotification(double hours) const {
  ScheduleNotification(Text("WhataStart", "🎉"), Text("ComeAgain", "☠️"), Calendar::LocalNow() + Hours(hours),
                       NotificationType::After2HoursFromLogout, 0);
}

void NotificationManager::SetFirstLogout24HoursLaterNotification(double hours) const {
  ScheduleNotification(Text("YouAreAnExpert", "🔥"), Text("ThereAreMoreMysterious", "💀"),
                       Calendar::LocalNow() + Hours(hours), NotificationType::After24HoursFromLogout, 0);
}

void NotificationManager::Set3DayLaterNotificationIfNotLogin() const {
  ScheduleNotification(Text("ReadyToReapSomeSouls", "😵"), Text("SoulsAreWaiting", "👻"), EveningAfter(3),
                       NotificationType::ThreeDayLaterIfNotLogin, 0);
}

void NotificationManager::Set7DayLaterNotificationIfNotLogin() const {
  ScheduleNotification(Text("ReadyToGivePeople", "😵"), Text("ComeAgain", "🧐"), EveningAfter(7),
                       NotificationType::SevenDayLaterIfNotLogin, 0);
}

void NotificationManager::Set8Or14DayLaterNotificationIfNotLoginRepeatIn7Day() const {
  constexpr int kFirstDay = 8;
  constexpr int kPastLastDay = 14;
  // The draw fixes the first delivery and the interval the later ones: a draw of 10 days is
  // followed by deliveries about 17 and 24 days out.
  ScheduleNotification(Text("WeMissedYou"), Text("MoreZoravPuzzles", "😈"),
                       EveningAfter(Random::Range(kFirstDay, kPastLastDay)),
                       NotificationType::Random8Or14DayLaterIfNotLoginRepeatIn7Days, kRepeatDays);
}

void NotificationManager::SetFirstLogout2MinLaterNotification() const {
  Log::Info("2 mint Notification *******");
  ScheduleNotification(Text("WhataStart", "🎉"), Text("ComeAgain", "☠️"),
                       Calendar::LocalNow() + std::chrono::minutes(2), NotificationType::After2MinFromLogout,
                       0);
}

}  // namespace morvane::game
