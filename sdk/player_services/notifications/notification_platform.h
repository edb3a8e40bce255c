#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/foundation/framework/singleton.h"
#include "sdk/player_services/notifications/notification.h"

namespace morvane::sdk {

// With a notification's id and its extra data.
using NotificationDelegate = Callback<int, const std::string&>;

// One kind of device's way to schedule notifications.
class INotificationPlatform {
 public:
  virtual ~INotificationPlatform() = default;

  virtual void CancelAllScheduledNotifications() = 0;
  virtual void ScheduleNotification(Notification notification) = 0;
  virtual void CancelNotification(int id) = 0;
  // Whether the device has it scheduled.
  virtual bool ValidateNotification(const Notification& notification) = 0;
  virtual void CancelAllDeliveredNotifications() = 0;

  Event<int, const std::string&> NotificationReceived;
  Event<int, const std::string&> NotificationClicked;
};

// For a device without notifications.
class NullNotificationPlatform final : public INotificationPlatform,
                                       public Singleton<NullNotificationPlatform> {
 public:
  void CancelAllScheduledNotifications() override {}
  void ScheduleNotification(Notification) override {}
  void CancelNotification(int) override {}
  bool ValidateNotification(const Notification&) override { return false; }
  void CancelAllDeliveredNotifications() override {}
};

}  // namespace morvane::sdk
