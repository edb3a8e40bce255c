/*
 * Tells the time from the machine, or from a virtual calendar made of a start plus the time
 * elapsed.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace morvane {

namespace chrono = std::chrono;

double SystemClock::SteadySeconds() const {
  return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() const {
  return DateTime::FromUnixTime(chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch()));
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  // Flooring also rounds down before 1970: -0.5 s becomes -1, not 0.
  const std::time_t seconds = chrono::floor<chrono::seconds>(utc.UnixTime()).count();
  std::tm local{};
  return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

VirtualClock::VirtualClock() {
  SetUtcNow(DateTime::FromDate(2025, 6, 2) + chrono::hours(12));
}

DateTime VirtualClock::UtcNow() const {
  // The start counts ticks from the year 1, hence the sum from tick 0.
  return DateTime{0, DateTimeKind::Utc} + (start.load() + elapsed.load());
}

}  // namespace morvane
