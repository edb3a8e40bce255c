#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "platform/notifications/notification_file.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for the device's notifications. It keeps the schedule in "notifications.json" in the data folder,
// and delivers to a tray of its own and to the log. What fell due while the game was closed is in the tray at
// the next launch.
//
// Its script has one operation, "requestPermission", which without a dialog is granted, or denied if it
// fails.
class LocalNotificationCenter final : public INotificationCenter, public Object {
 public:
  PermissionStatus UserPermissionToPost() override;
  Task<PermissionStatus> RequestPermission() override;
  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  void Initialize() override;
  void SetReceivedCallback(Callback<const NotificationIntent&> callback) override {
    received = std::move(callback);
  }
  // Reports each opening once.
  std::optional<NotificationIntent> GetLastNotificationIntent() override;
  // Throws `std::invalid_argument` for a channel that is not registered.
  void SendNotificationWithExplicitID(const DeviceNotification& notification, const std::string& channelId,
                                      int id) override;
  bool IsScheduled(int id) override { return State().scheduled.contains(id); }
  void CancelScheduledNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;

  // What the user can see and do outside the game. The first use of any operation needs a run.
  const NotificationFile& Device() { return State(); }
  void SetPermission(PermissionStatus status);
  // Taps a notification in the tray. Throws `std::out_of_range` when it is not there.
  void Open(int id);

  StandInScript script;

 private:
  NotificationFile& State();
  void Save();
  Routine AwaitAnswer(Conduct conduct, Promise<PermissionStatus> promise);
  Routine WatchTheClock();
  std::vector<NotificationIntent> DeliverThoseDue();

  std::filesystem::path path;
  std::optional<NotificationFile> state;
  std::string savedText;
  Callback<const NotificationIntent&> received;
  RoutineHandle watching;
};

}  // namespace morvane::platform
