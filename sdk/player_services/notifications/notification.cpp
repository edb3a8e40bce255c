#include "sdk/player_services/notifications/notification.h"

#include <chrono>

#include "engine/content/node.h"
#include "engine/core/text.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

EventValue ValueOf(const Node& node) {
  if (node.IsNull()) return {};
  if (!node.IsScalar()) return node.ToJson();
  if (node.kind == Node::Kind::Quoted) return node.text;
  if (const auto whole = ParseNumber<int64_t>(node.text)) return *whole;
  if (const auto number = ParseNumber<double>(node.text)) return *number;
  return node.text == "true";
}

// "03/09/2024 17:05:00"
std::string DateText(DateTime date) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(),
                     date.Hour(), date.Minute(), date.Second());
}

// "7:00:00:00.0000000", the days first.
std::string SpanText(std::optional<TimeSpan> span) {
  if (!span) return "";
  const TimeSpan length = std::chrono::abs(*span);
  const std::chrono::days day(1);
  const std::chrono::hh_mm_ss time(length % day);
  return fmt::format("{}{}:{:02}:{:02}:{:02}.{:07}", *span < TimeSpan::zero() ? "-" : "", length / day,
                     time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

}  // namespace

Notification::NotificationEventData Notification::NotificationEventData::Parse(std::string_view json) {
  const Node record = Node::ParseJson(json);
  NotificationEventData event;
  if (record.IsNull()) return event;
  for (const Node& member : record.Members()) {
    if (member.IsNull()) continue;
    if (member.key == "Name") event.name = member.Text();
    if (member.key != "Parameters") continue;
    for (const Node& parameter : member.Members())
      event.parameters.emplace_back(parameter.key, ValueOf(parameter));
  }
  return event;
}

std::string Notification::ToString() const {
  return fmt::format(
      "ID: {}\nTitle: {}\nSubtitle: {}\nBody: {}\nSmallIcon: {}\nLargeIcon: {}\nShowInForeground: {}\n"
      "DeliveryDate: {}\nRepeatInterval: {}\nDeliveryInterval: {}\nExtraData: {}",
      id, title, subtitle, body, smallIcon, largeIcon, TrueOrFalse(showInForeground), DateText(deliveryDate),
      SpanText(repeatInterval), SpanText(deliveryInterval), extraData);
}

}  // namespace morvane::sdk
