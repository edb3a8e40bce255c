#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "sdk/privacy_analytics_config/analytics/event_parameters.h"

namespace morvane::sdk {

// A local notification. An empty icon is none.
struct Notification {
  static constexpr std::string_view kStoredClass = "QuorvelGames.WendrelModule.Notification";

  // The analytics event that `extraData` may name, to be sent when the user opens the notification.
  struct NotificationEventData {
    // Reads `{"Name": ..., "Parameters": {...}}`. Throws `ContentError`.
    static NotificationEventData Parse(std::string_view json);

    std::string name;
    EventParameters parameters;
  };

  void StoredMembers(auto member) {
    member("Id", id);
    member("Title", title);
    member("Subtitle", subtitle);
    member("Body", body);
    member("SmallIcon", smallIcon);
    member("LargeIcon", largeIcon);
    member("ShowInForeground", showInForeground);
    member("DeliveryDate", deliveryDate);
    member("RepeatInterval", repeatInterval);
    member("DeliveryInterval", deliveryInterval);
    member("ExtraData", extraData);
  }

  void SetDeliveryDelay(std::optional<TimeSpan> delay) { deliveryInterval = delay; }
  void SetDeliveryDate(DateTime date) { deliveryDate = date; }
  void SetRepeatInterval(std::optional<TimeSpan> interval) { repeatInterval = interval; }
  std::string ToString() const;

  int id = 0;
  std::string title;
  std::string subtitle;
  std::string body;
  std::string smallIcon;
  std::string largeIcon;
  bool showInForeground = false;
  // By the local clock.
  DateTime deliveryDate;
  std::optional<TimeSpan> repeatInterval;
  // When set, scheduling makes the delivery date this long from then.
  std::optional<TimeSpan> deliveryInterval;
  // Given back when the notification is received or clicked.
  std::string extraData;
};

}  // namespace morvane::sdk
