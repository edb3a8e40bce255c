#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/player_services/notifications/notification_platform.h"
#include "sdk/player_services/notifications/wendrel_config.h"

namespace morvane::sdk {

class Cofferly;
class WendrelDebugger;

// Schedules local notifications. It asks for the permission as it starts, and fails when that was denied at
// an earlier launch. Until it is ready, scheduling and cancelling do nothing.
class Wendrel final : public Module<Wendrel, WendrelConfig, WendrelDebugger>, public IUserResponseHandler {
 public:
  // Both with the notification's id and its extra data.
  static inline StaticEvent<int, const std::string&> NotificationClicked;
  static inline StaticEvent<int, const std::string&> NotificationReceived;

  // The load hook, before the first scene.
  static void OnLoad();

  // A delivery outside the allowed hours is refused with an error.
  static void ScheduleNotification(const Notification& notification, bool overrideIfAlreadyExists = false);
  static void CancelNotification(const Notification& notification) { CancelNotification(notification.id); }
  static void CancelNotification(int id);
  static void CancelAllScheduledNotifications();
  static void CancelAllDisplayedNotifications();
  // Whether the device has it scheduled.
  static bool ValidateNotification(const Notification& notification);

  // What was scheduled and not cancelled, oldest first, also at earlier launches.
  static std::vector<Notification> ScheduledNotifications();

  double UserResponseDuration() const override { return userResponseDuration; }

 private:
  friend class AndroidNotificationPlatform;

  void OnInitialize(ResultCallback setResult) override;
  void CheckPermission(ResultCallback setResult);
  Routine RequestPermission(ResultCallback setResult);
  void StartPlatform(ResultCallback setResult);
  static void SetScheduledNotifications(std::vector<Notification> notifications);

  std::unique_ptr<INotificationPlatform> platform;
  std::shared_ptr<Cofferly> cofferly;
  std::optional<std::vector<Notification>> scheduledNotifications;
  double userResponseDuration = 0;
};

}  // namespace morvane::sdk
