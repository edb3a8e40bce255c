#pragma once

#include <optional>
#include <string>

#include "engine/content/described.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace morvane::platform {

// Whether the application may post notifications.
enum class PermissionStatus {
  NotRequested,
  Allowed,
  Denied,
  DeniedDontAskAgain,
  RequestPending,
  NotificationsBlockedForApp
};

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

// A kind of notification, which the user can tune in the system's settings.
struct NotificationChannel {
  void Describe(Fields& fields);

  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
};

// What the device shows, and when. An empty text is one that is not set.
struct DeviceNotification {
  void Describe(Fields& fields);

  std::string title;
  std::string text;
  // By the local clock.
  DateTime fireTime;
  // Zero for one that does not repeat.
  TimeSpan repeatInterval{};
  std::string intentData;
  std::string smallIcon;
  std::string largeIcon;
};

// What comes back of a notification that has been delivered or opened.
struct NotificationIntent {
  void Describe(Fields& fields);

  int id = 0;
  std::string intentData;
};

// The device's notifications, for the main thread. What is scheduled outlasts the application.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  virtual PermissionStatus UserPermissionToPost() = 0;
  // Done when the user has answered this request, or the one that is pending.
  virtual Task<PermissionStatus> RequestPermission() = 0;

  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  virtual void Initialize() = 0;
  // For each notification that is delivered while the application runs.
  virtual void SetReceivedCallback(Callback<const NotificationIntent&> callback) = 0;
  // The notification with which the user last opened the application.
  virtual std::optional<NotificationIntent> GetLastNotificationIntent() = 0;

  // Replaces a scheduled one of the same id.
  virtual void SendNotificationWithExplicitID(const DeviceNotification& notification,
                                              const std::string& channelId, int id) = 0;
  virtual bool IsScheduled(int id) = 0;
  virtual void CancelScheduledNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
};

}  // namespace morvane::platform
