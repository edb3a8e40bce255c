#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace morvane::game {

// Where the reward calendar stands between launches: the last day taken and the date of the last opening.
struct DailyRewardDays {
  // A finished cycle was started again, and its first day is still to come.
  static constexpr int kCycleRestarted = -2;
  static constexpr int kNoneTaken = -1;
  static constexpr int kLastDay = 6;

  // The stored day as it is: -1 when absent, and also when it lies outside the calendar.
  static int StoredLastTaken();
  // The same, with a restarted cycle counting as none taken.
  static int LastTaken();
  static void SetLastTaken(int day);
  static void ForgetLastTaken();

  // The day at 00:00, or nothing before the calendar has begun or when the stored date cannot be read.
  static std::optional<DateTime> LastStartDate();
  // A date is stored, readable or not.
  static bool HasBegun();
  static void SetLastStartDate(DateTime date);
};

}  // namespace morvane::game
