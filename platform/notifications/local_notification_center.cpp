/*
 * Keeps scheduled notifications in memory and on disk, and puts them in a tray when their time
 * comes. The operations share one NotificationFile, which State reads on first use and Save writes
 * back when its text has changed. Initialize starts a watch that looks at the clock about once a
 * second and hands what it delivers to the received callback.
 */
#include "platform/notifications/local_notification_center.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace morvane::platform {
namespace {

constexpr double kSecondsBetweenLooks = 1;

// Moves a repeating notification on to its first time after `now`, and tells whether it is one.
bool Repeat(DeviceNotification& notification, DateTime now) {
  const TimeSpan interval = notification.repeatInterval;
  // This also keeps the remainder below from being taken by zero.
  if (interval <= TimeSpan::zero()) return false;
  // For a fire time of 08:00, an hourly interval and a `now` of 10:20, the remainder is 20
  // minutes, so the next time is 40 minutes on, at 11:00. The times missed between are skipped. At
  // exactly 10:00 the remainder is 0 and the result is again 11:00, never `now` itself.
  notification.fireTime = now + (interval - (now - notification.fireTime) % interval);
  return true;
}

}  // namespace

PermissionStatus LocalNotificationCenter::UserPermissionToPost() {
  return State().permission;
}

void LocalNotificationCenter::SetPermission(PermissionStatus status) {
  State().permission = status;
  Save();
}

Task<PermissionStatus> LocalNotificationCenter::RequestPermission() {
  const Promise<PermissionStatus> promise;
  const PermissionStatus status = UserPermissionToPost();
  // Plain `Denied` is not among the settled answers, so a user who denied once can be asked again.
  if (status == PermissionStatus::DeniedDontAskAgain ||
      status == PermissionStatus::NotificationsBlockedForApp || status == PermissionStatus::Allowed) {
    promise.Set(status);
  } else {
    State().permission = PermissionStatus::RequestPending;
    Routines::Start(*this, AwaitAnswer(script.Take("requestPermission"), promise));
  }
  return promise.GetTask();
}

Routine LocalNotificationCenter::AwaitAnswer(Conduct conduct, Promise<PermissionStatus> promise) {
  const Promise<> answered;
  script.Deliver(conduct, [answered] { answered.Set(); });
  co_await answered.GetTask();
  // Stored before the promise is set, so that whoever awaits the task finds the new status here
  // too.
  SetPermission(conduct.fails ? PermissionStatus::Denied : PermissionStatus::Allowed);
  promise.Set(UserPermissionToPost());
}

void LocalNotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
  State().channels[channel.id] = channel;
  Save();
}

void LocalNotificationCenter::Initialize() {
  // A second call must not start a second watch beside the first.
  if (watching.Running()) return;
  // The result is dropped: what fell due before the start goes to the tray without reaching the
  // received callback.
  DeliverThoseDue();
  watching = Routines::Start(*this, WatchTheClock());
}

Routine LocalNotificationCenter::WatchTheClock() {
  for (;;) {
    co_await RealSeconds(kSecondsBetweenLooks);
    // The list is separate from the schedule, so a callback may schedule or cancel while it is
    // walked.
    for (const NotificationIntent& intent : DeliverThoseDue())
      Guarded(received.Owner(), [&] { received(intent); });
  }
}

std::vector<NotificationIntent> LocalNotificationCenter::DeliverThoseDue() {
  const DateTime now = Calendar::LocalNow();
  NotificationFile& device = State();
  // The ids are gathered first, because the second loop erases from the map that this one walks.
  std::vector<int> due;
  for (const auto& [id, notification] : device.scheduled) {
    if (notification.fireTime <= now) due.push_back(id);
  }

  std::vector<NotificationIntent> delivered;
  for (const int id : due) {
    DeviceNotification& notification = device.scheduled.at(id);
    if (device.permission == PermissionStatus::Allowed) {
      Log::Info("Local notification {}: {} | {}", id, notification.title, notification.text);
      // Copied before Repeat changes the fire time, so the tray keeps the time that was due. It
      // replaces an earlier one of the same id.
      device.displayed[id] = notification;
      delivered.push_back({id, notification.intentData});
    }
    // This runs without permission too: a single notification is then dropped unseen, and a
    // repeating one moves on.
    if (!Repeat(notification, now)) device.scheduled.erase(id);
  }
  if (!due.empty()) Save();
  return delivered;
}

void LocalNotificationCenter::Open(int id) {
  // An unknown id throws before anything has changed. The data is taken before the entry is
  // erased, and replaces an opening not yet reported.
  State().opened = {id, State().displayed.at(id).intentData};
  State().displayed.erase(id);
  Save();
}

std::optional<NotificationIntent> LocalNotificationCenter::GetLastNotificationIntent() {
  std::optional<NotificationIntent> opened = std::exchange(State().opened, std::nullopt);
  // Without this, the same opening would be reported again after a restart.
  Save();
  return opened;
}

void LocalNotificationCenter::SendNotificationWithExplicitID(const DeviceNotification& notification,
                                                             const std::string& channelId, int id) {
  if (!State().channels.contains(channelId))
    throw std::invalid_argument("No notification channel " + channelId);
  State().scheduled[id] = notification;
  Save();
}

void LocalNotificationCenter::CancelScheduledNotification(int id) {
  State().scheduled.erase(id);
  Save();
}

void LocalNotificationCenter::CancelAllScheduledNotifications() {
  State().scheduled.clear();
  Save();
}

void LocalNotificationCenter::CancelAllDisplayedNotifications() {
  State().displayed.clear();
  Save();
}

NotificationFile& LocalNotificationCenter::State() {
  if (!state) {
    path = AppInfo::Current().dataFolder / "notifications.json";
    state = NotificationFile::Read(path);
    // What was just read counts as saved, so a fresh state writes no file until something in it
    // changes.
    savedText = ToJson(*state);
  }
  return *state;
}

void LocalNotificationCenter::Save() {
  // To fit the limit, this may remove entries from the state itself, not just from the text.
  std::optional<std::string> text = State().FittedText();
  if (!text) {
    Log::Warn(
        "The local notifications were not saved: they would be larger than 1 MiB, and could not be read "
        "back");
    return;
  }
  if (*text == savedText) return;
  try {
    WriteFileAtomically(path, *text);
    // Updated only after the write has succeeded, so that after a failure the next Save tries
    // again, even with nothing new.
    savedText = std::move(*text);
  } catch (const std::system_error& error) {
    Log::Warn("The local notifications were not saved: {}", error.what());
  }
}

}  // namespace morvane::platform
