/*
 * Lists the stored fields of channels, notifications and intents, and adds a codec so that a
 * TimeSpan can be one of them. The strings are the keys in the saved text, so a renamed one no
 * longer matches files already written.
 */
#include "platform/notifications/notification_center.h"

#include "engine/content/fields.h"

// Times are written as their ticks.
template <>
struct morvane::Codec<morvane::TimeSpan> {
  static void Read(const Node& node, TimeSpan& span, Reader&) { span = TimeSpan(FromNode<int64_t>(node)); }
  static Node Write(TimeSpan span) { return Codec<int64_t>::Write(span.count()); }
};

namespace morvane::platform {

void NotificationChannel::Describe(Fields& fields) {
  fields.Required("id", id);
  fields.Optional("name", name);
  fields.Optional("importance", importance);
  fields.Optional("description", description);
}

void DeviceNotification::Describe(Fields& fields) {
  fields.Optional("title", title);
  fields.Optional("text", text);
  fields.Required("fireTime", fireTime.ticks);
  // This relies on the Codec specialization above, which has to be declared before its first use.
  fields.Optional("repeatInterval", repeatInterval);
  fields.Optional("intentData", intentData);
  fields.Optional("smallIcon", smallIcon);
  fields.Optional("largeIcon", largeIcon);
}

void NotificationIntent::Describe(Fields& fields) {
  fields.Required("id", id);
  fields.Optional("intentData", intentData);
}

}  // namespace morvane::platform
