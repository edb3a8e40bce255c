#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// The value is the notification's id.
enum class NotificationType {
  None = 0,
  After2HoursFromLogout = 1,
  After24HoursFromLogout = 2,
  ThreeDayLaterIfNotLogin = 3,
  SevenDayLaterIfNotLogin = 4,
  Random8Or14DayLaterIfNotLoginRepeatIn7Days = 5,
  After2MinFromLogout = 6,
};

// Schedules the game's notifications whenever it loses the focus, and cancels them all when it gets it back,
// so that they only wait while the player is away. The daily-hints item turns them off.
class NotificationManager final : public SceneSingleton<NotificationManager> {
 public:
  void ScheduleNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                            NotificationType type, int repeatIntervalDays) const;

  void SetFirstLogout2HoursLaterNotification(double hours) const;
  void SetFirstLogout24HoursLaterNotification(double hours) const;
  void Set3DayLaterNotificationIfNotLogin() const;
  void Set7DayLaterNotificationIfNotLogin() const;
  void Set8Or14DayLaterNotificationIfNotLoginRepeatIn7Day() const;
  void SetFirstLogout2MinLaterNotification() const;

  // From the first launch, as measured at the last loss of focus.
  TimeSpan timeElapsedFromFirstSession{};

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void ScheduleAll();
};

}  // namespace morvane::game
