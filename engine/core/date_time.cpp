/*
 * Converts between ticks since the year 1 and calendar fields, by way of Unix time and the chrono
 * calendar. Parse tests the shape first, then the ranges, and only then builds a date. Sums and
 * differences with a span end in one operator+, which clamps to the supported years.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace morvane {
namespace {

namespace chrono = std::chrono;

// The days from 0001-01-01 to 1970-01-01.
constexpr TimeSpan kUnixEpoch = chrono::days(719'162);
constexpr TimeSpan kLongestSpan{DateTime::kMaxTicks};

chrono::year_month_day DayOf(DateTime time) {
  // Flooring puts an hour before the Unix epoch on 1969-12-31; truncation would give 1970-01-01.
  return chrono::sys_days(chrono::floor<chrono::days>(time.UnixTime()));
}

chrono::year_month_day DayOf(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

TimeSpan Bounded(TimeSpan span) {
  return std::clamp(span, -kLongestSpan, kLongestSpan);
}

bool HasDateTimeShape(std::string_view text) {
  // A '0' in the shape stands for any digit. Texts of another length are not equal either.
  return std::ranges::equal(text, std::string_view("0000-00-00 00:00:00"), [](char given, char shape) {
    return shape == '0' ? given >= '0' && given <= '9' : given == shape || (shape == ' ' && given == 'T');
  });
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
  // NaN would pass through the clamp, and llround has no defined result for it.
  if (std::isnan(seconds)) return {};
  const double longest = ToSeconds(kLongestSpan);
  return TimeSpan(std::llround(std::clamp(seconds, -longest, longest) * TimeSpan::period::den));
}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
  // FromUnixTime marks its result as UTC, so only the ticks are taken. A day past the end of a
  // valid month runs on: 2025-02-30 becomes 2025-03-02.
  return {FromUnixTime(chrono::sys_days(DayOf(year, month, day)).time_since_epoch()).ticks, kind};
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
  return DateTime{kUnixEpoch.count(), DateTimeKind::Utc} + sinceEpoch;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
  if (!HasDateTimeShape(text)) return std::nullopt;
  // The dereference relies on the shape check, which leaves only digits at these places.
  const auto number = [text](size_t at, size_t digits) { return *ParseNumber<int>(text.substr(at, digits)); };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // The shape lets through year 0000 and days such as 2023-02-29, which are refused here, as is a
  // leap second.
  if (year < 1 || !DayOf(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  return FromDate(year, month, day, kind) + chrono::seconds((hour * 60 + minute) * 60 + second);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

TimeSpan DateTime::UnixTime() const {
  return TimeSpan(ticks) - kUnixEpoch;
}

int DateTime::Year() const {
  return static_cast<int>(DayOf(*this).year());
}

int DateTime::Month() const {
  // A chrono month converts to unsigned only, hence the two casts.
  return static_cast<int>(static_cast<unsigned>(DayOf(*this).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(DayOf(*this).day()));
}

int DateTime::Hour() const {
  return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const {
  // 17:05 is 1025 whole minutes, and the remainder by 60 is 5.
  return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const {
  return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // With ticks in range, bounding the span first keeps the sum within 64 bits; the clamp then
  // stops it at either end of the calendar.
  return {std::clamp<int64_t>(ticks + Bounded(span).count(), 0, kMaxTicks), kind};
}

DateTime DateTime::operator-(TimeSpan span) const {
  // Bounded comes before the minus because the lowest 64-bit value has no positive counterpart.
  return *this + -Bounded(span);
}

}  // namespace morvane
