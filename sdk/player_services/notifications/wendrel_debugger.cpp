#include "sdk/player_services/notifications/wendrel_debugger.h"

#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {

void WendrelDebugger::InitializeOptionalParameters() {
  AddOptionalButton("LogScheduledNotifications", [] {
    const std::vector<Notification> scheduled = Wendrel::ScheduledNotifications();
    Wendrel::Logger().DebugFormat("Scheduled Notifications Count: {0}", scheduled.size());
    for (const Notification& each : scheduled) Wendrel::Logger().Debug(each.ToString());
  });
  AddOptionalButton("ValidateNotifications", [] {
    for (const Notification& each : Wendrel::ScheduledNotifications()) {
      Wendrel::Logger().DebugFormat("{0}: {1}", each.id, TrueOrFalse(Wendrel::ValidateNotification(each)));
    }
  });
  AddOptionalButton("CancelAllScheduledNotifications", Wendrel::CancelAllScheduledNotifications);
}

}  // namespace morvane::sdk
