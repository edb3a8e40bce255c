#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// A length of time in ticks of 100 ns. Whole `std::chrono` durations convert to it: `now + 2h`.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Saturates at about ten thousand years either way.
TimeSpan FromSeconds(double seconds);

inline double ToSeconds(TimeSpan span) {
  return std::chrono::duration<double>(span).count();
}

enum class DateTimeKind { Unspecified, Utc, Local };

// What a calendar and a clock show, as ticks since 0001-01-01 00:00. The kind tells which clock that was;
// comparing and subtracting ignore it. `Calendar` converts between kinds.
struct DateTime {
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.

  static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixTime(TimeSpan sinceEpoch);

  // Reads the form that `ToString` writes, also with a 'T' for its blank, and no other.
  static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

  // "2024-03-09 17:05:00", whatever the locale.
  std::string ToString() const;

  TimeSpan UnixTime() const;
  DateTime Date() const { return *this - TimeOfDay(); }  // The midnight that began this day.
  TimeSpan TimeOfDay() const { return TimeSpan(ticks) % std::chrono::days(1); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // These stay within the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  bool operator==(DateTime other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(DateTime other) const { return ticks <=> other.ticks; }

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace morvane
