#include "sdk/player_services/notifications/android_notification_platform.h"

#include "engine/core/app_info.h"
#include "engine/core/backend.h"
#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/player_services/notifications/wendrel.h"

namespace morvane::sdk {
namespace {

platform::INotificationCenter& Center() {
  return Backend<platform::INotificationCenter>::Get();
}

bool WithinAllowedHours(DateTime time) {
  const float hour = static_cast<float>(time.Hour()) + static_cast<float>(time.Minute()) / 60;
  return hour >= Wendrel::Config().timeRangeStart && hour <= Wendrel::Config().timeRangeEnd;
}

}  // namespace

AndroidNotificationPlatform::AndroidNotificationPlatform(NotificationDelegate onClicked,
                                                         NotificationDelegate onReceived)
    : channel{.id = AppInfo::Current().identifier + "_notifications",
              .name = AppInfo::Current().name + " Notification Channel",
              .importance = platform::Importance::Default,
              .description = "Application local notifications"} {
  NotificationClicked.Add(std::move(onClicked));
  NotificationReceived.Add(std::move(onReceived));
  PauseStateManager::Paused().Subscribe({this, [this](bool initialCall, bool) {
                                           if (!initialCall) CheckLastNotification();
                                         }});
  Center().SetReceivedCallback({this, [this](const platform::NotificationIntent& intent) {
                                  NotificationReceived.Raise(intent.id, intent.intentData);
                                }});
  Center().RegisterNotificationChannel(channel);
  Center().Initialize();
  CheckLastNotification();
}

void AndroidNotificationPlatform::CheckLastNotification() {
  if (const auto intent = Center().GetLastNotificationIntent())
    NotificationClicked.Raise(intent->id, intent->intentData);
}

void AndroidNotificationPlatform::ScheduleNotification(Notification notification) {
  if (notification.deliveryInterval)
    notification.deliveryDate = Calendar::LocalNow() + *notification.deliveryInterval;
  if (!WithinAllowedHours(notification.deliveryDate)) {
    return Wendrel::Logger().ErrorFormat(
        "Notification {0} won't be scheduled due to invalid delivery date: {1}", notification.id,
        notification.deliveryDate.ToString());
  }
  const platform::DeviceNotification posted{
      .title = notification.title,
      .text = notification.body,
      .fireTime = notification.deliveryDate,
      .repeatInterval = notification.repeatInterval.value_or(TimeSpan::zero()),
      .intentData = notification.extraData,
      .smallIcon = notification.smallIcon,
      .largeIcon = notification.largeIcon};
  Center().SendNotificationWithExplicitID(posted, channel.id, notification.id);

  std::vector<Notification> scheduled = Wendrel::ScheduledNotifications();
  scheduled.push_back(std::move(notification));
  Wendrel::SetScheduledNotifications(std::move(scheduled));
}

void AndroidNotificationPlatform::CancelNotification(int id) {
  Center().CancelScheduledNotification(id);
  std::vector<Notification> scheduled = Wendrel::ScheduledNotifications();
  std::erase_if(scheduled, [id](const Notification& each) { return each.id == id; });
  Wendrel::SetScheduledNotifications(std::move(scheduled));
}

void AndroidNotificationPlatform::CancelAllScheduledNotifications() {
  Center().CancelAllScheduledNotifications();
  Wendrel::SetScheduledNotifications({});
}

bool AndroidNotificationPlatform::ValidateNotification(const Notification& notification) {
  return Center().IsScheduled(notification.id);
}

void AndroidNotificationPlatform::CancelAllDeliveredNotifications() {
  Center().CancelAllDisplayedNotifications();
}

}  // namespace morvane::sdk
