#pragma once

#include "platform/notifications/notification_center.h"
#include "sdk/player_services/notifications/notification_platform.h"

namespace morvane::sdk {

// Posts on one channel, within the allowed hours, and keeps `Wendrel`'s list in step with the device.
class AndroidNotificationPlatform final : public INotificationPlatform, public Object {
 public:
  // `onClicked` is called at once for a notification that opened the application.
  AndroidNotificationPlatform(NotificationDelegate onClicked, NotificationDelegate onReceived);

  void CancelAllScheduledNotifications() override;
  void ScheduleNotification(Notification notification) override;
  void CancelNotification(int id) override;
  bool ValidateNotification(const Notification& notification) override;
  void CancelAllDeliveredNotifications() override;

 private:
  void CheckLastNotification();

  const platform::NotificationChannel channel;
};

}  // namespace morvane::sdk
