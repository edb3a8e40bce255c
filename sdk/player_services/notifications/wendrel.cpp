#include "sdk/player_services/notifications/wendrel.h"

#include "engine/core/backend.h"
#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/framework/managers/routine_manager.h"
#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/player_services/after_nimbrel.h"
#include "sdk/player_services/notifications/android_notification_platform.h"
#include "sdk/player_services/notifications/wendrel_debugger.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"

namespace morvane::sdk {
namespace {

using platform::INotificationCenter;
using platform::PermissionStatus;

constexpr std::string_view kScheduledKey = "ScheduledNotifications";

template <class TService>
void Send(const Notification::NotificationEventData& event) {
  Sorvex::Service<TService>()->SendCustom(SorvexUtility::GetToken<TService>(event.name), event.parameters);
}

void SendEventOf(const std::string& data) {
  const auto event = Notification::NotificationEventData::Parse(data);
  if (event.name.empty()) return;
  if (Sorvex::Config().events.contains(event.name)) {
    Send<IAdjustAnalyticsService>(event);
  } else {
    Wendrel::Logger().Error(event.name + " doesn't exist in SorvexEvents.");
  }
  Send<IFirebaseAnalyticsService>(event);
}

void OnNotificationClicked(int id, const std::string& data) {
  Wendrel::Logger().DebugFormat("{0} ID: {1}; Data: {2}", "OnNotificationClicked", id, data);
  Wendrel::NotificationClicked.Raise(id, data);
  try {
    if (!data.empty()) SendEventOf(data);
  } catch (const std::exception& error) {
    Wendrel::Logger().Error(error.what());
    Wendrel::Logger().Error("at Wendrel::OnNotificationClicked");
  }
}

void OnNotificationReceived(int id, const std::string& data) {
  Wendrel::Logger().DebugFormat("{0} ID: {1}; Data: {2}", "OnNotificationReceived", id, data);
  Wendrel::NotificationReceived.Raise(id, data);
}

}  // namespace

void Wendrel::OnLoad() {
  InitializeDebugger();
  Nimbrel::RegisterConfig(FindConfig());
  AutoInitialize();
}

void Wendrel::OnInitialize(ResultCallback setResult) {
  AfterNimbrel<Wendrel>({this, [this, setResult] { CheckPermission(setResult); }});
}

void Wendrel::CheckPermission(ResultCallback setResult) {
  switch (Backend<INotificationCenter>::Get().UserPermissionToPost()) {
    case PermissionStatus::Allowed: return StartPlatform(setResult);
    case PermissionStatus::NotRequested:
    case PermissionStatus::RequestPending: RoutineExtensions::Start(RequestPermission(setResult)); return;
    case PermissionStatus::Denied:
    case PermissionStatus::DeniedDontAskAgain:
    case PermissionStatus::NotificationsBlockedForApp: return Fail(FailureReason::Disabled);
  }
}

Routine Wendrel::RequestPermission(ResultCallback setResult) {
  const DateTime start = Calendar::UtcNow();
  const PermissionStatus status = co_await Backend<INotificationCenter>::Get().RequestPermission();
  Logger().DebugFormat("PermissionRequest: {0}", EnumName(status));
  userResponseDuration = ToSeconds(Calendar::UtcNow() - start);
  StartPlatform(setResult);
}

void Wendrel::StartPlatform(ResultCallback setResult) {
  platform = std::make_unique<AndroidNotificationPlatform>(OnNotificationClicked, OnNotificationReceived);

  const auto onOpened = [this, setResult](const Task<std::shared_ptr<Cofferly>>& opening) {
    if (opening.Failed()) {
      Logger().Error(MessageOf(opening.Error()), opening.Error());
      return setResult(InitializationResult::FailedToInitialize);
    }
    cofferly = opening.Result();
    EngineMainThreadDispatcher::Enqueue([setResult] { setResult(InitializationResult::Initialized); });
  };
  Cofferly::PlayerPrefsAsync("Wendrel", nullptr, /*autosave=*/true).Then({this, onOpened});
}

void Wendrel::ScheduleNotification(const Notification& notification, bool overrideIfAlreadyExists) {
  if (!Ready()) return;
  if (overrideIfAlreadyExists) CancelNotification(notification);
  Instance().platform->ScheduleNotification(notification);
  Logger().DebugFormat("Scheduled Notification ID: {0}", notification.id);
}

void Wendrel::CancelNotification(int id) {
  if (!Ready()) return;
  Instance().platform->CancelNotification(id);
  Logger().DebugFormat("Canceled Notification ID: {0}", id);
}

void Wendrel::CancelAllScheduledNotifications() {
  if (!Ready()) return;
  Instance().platform->CancelAllScheduledNotifications();
  Logger().Debug("All scheduled notifications are canceled.");
}

void Wendrel::CancelAllDisplayedNotifications() {
  if (!Ready()) return;
  Instance().platform->CancelAllDeliveredNotifications();
  Logger().Debug("All displayed notifications are canceled.");
}

bool Wendrel::ValidateNotification(const Notification& notification) {
  return Instance().platform && Instance().platform->ValidateNotification(notification);
}

std::vector<Notification> Wendrel::ScheduledNotifications() {
  Wendrel& self = Instance();
  if (!self.cofferly) return {};
  if (!self.scheduledNotifications)
    self.scheduledNotifications = self.cofferly->Get<std::vector<Notification>>(kScheduledKey);
  return *self.scheduledNotifications;
}

void Wendrel::SetScheduledNotifications(std::vector<Notification> notifications) {
  Instance().cofferly->Set(kScheduledKey, notifications);
  Instance().scheduledNotifications = std::move(notifications);
}

}  // namespace morvane::sdk
