/*
 * Formats dates and time spans as text by fixed patterns, with clock parts padded by zeros.
 */
#include "sdk/ads/ad_texts.h"

#include <fmt/format.h>

namespace morvane::sdk {

std::string DateTimeText(DateTime time) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(),
                     time.Hour(), time.Minute(), time.Second());
}

std::string TimeSpanText(TimeSpan span) {
  // Split from the absolute value, because floor rounds down: minus 26 hours must give 1 day and 2
  // hours, "-1.02:00:00", and not 2 days.
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::abs(span));
  const std::chrono::hh_mm_ss rest(std::chrono::abs(span) - days);

  std::string text = span < TimeSpan::zero() ? "-" : "";
  if (days.count() > 0) text += fmt::format("{}.", days.count());
  text +=
      fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
  if (rest.subseconds().count() > 0) text += fmt::format(".{:07}", rest.subseconds().count());
  return text;
}

}  // namespace morvane::sdk
