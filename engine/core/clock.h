#pragma once

#include <atomic>

#include "engine/core/date_time.h"

namespace morvane {

// The one door through which time comes in. Game code asks `Time` and `Calendar` instead.
class IClock {
 public:
  virtual ~IClock() = default;

  // Seconds since some moment. Never goes back, whatever is done to the calendar.
  virtual double SteadySeconds() const = 0;
  virtual DateTime UtcNow() const = 0;

  // What local time is ahead of UTC at that moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

// The machine's clock and time zone.
class SystemClock final : public IClock {
 public:
  double SteadySeconds() const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

// A clock that moves only when it is told to. It starts at noon UTC on 2025-06-02.
class VirtualClock final : public IClock {
 public:
  VirtualClock();

  double SteadySeconds() const override { return ToSeconds(elapsed); }
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime) const override { return offset; }

  void Advance(TimeSpan span) { elapsed = elapsed.load() + span; }

  // Sets the calendar as a user would: no time passes.
  void SetUtcNow(DateTime utc) { start = TimeSpan(utc.ticks) - elapsed.load(); }
  void SetUtcOffset(TimeSpan ahead) { offset = ahead; }

 private:
  std::atomic<TimeSpan> start{};
  std::atomic<TimeSpan> elapsed{};
  std::atomic<TimeSpan> offset{};
};

}  // namespace morvane
