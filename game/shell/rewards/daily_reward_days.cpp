/*
 * Keeps the calendar's progress in two preferences, the day taken and the opening date, and checks
 * both on reading, so callers never meet a day outside the known range.
 */
#include "game/shell/rewards/daily_reward_days.h"

#include "engine/core/preferences.h"

namespace morvane::game {
namespace {

constexpr std::string_view kLastTakenKey = "DailyRewardsLastTakenRewardDay";
constexpr std::string_view kLastStartKey = "DailyRewardsLastStartDate";

}  // namespace

int DailyRewardDays::StoredLastTaken() {
  const int day = Preferences::GetInt(kLastTakenKey, kNoneTaken);
  // The range begins at -2 rather than 0, so the mark of a restarted cycle survives the check.
  return day >= kCycleRestarted && day <= kLastDay ? day : kNoneTaken;
}

int DailyRewardDays::LastTaken() {
  const int day = StoredLastTaken();
  return day == kCycleRestarted ? kNoneTaken : day;
}

void DailyRewardDays::SetLastTaken(int day) {
  Preferences::SetInt(kLastTakenKey, day);
}

void DailyRewardDays::ForgetLastTaken() {
  Preferences::Delete(kLastTakenKey);
}

std::optional<DateTime> DailyRewardDays::LastStartDate() {
  const std::string text = Preferences::GetString(kLastStartKey);
  if (text.empty()) return std::nullopt;
  const std::optional<DateTime> date = DateTime::Parse(text);
  return date ? std::optional(date->Date()) : std::nullopt;
}

bool DailyRewardDays::HasBegun() {
  // CheckDate needs this beside LastStartDate to tell an unreadable date from a calendar that has
  // not begun.
  return !Preferences::GetString(kLastStartKey).empty();
}

void DailyRewardDays::SetLastStartDate(DateTime date) {
  Preferences::SetString(kLastStartKey, date.ToString());
}

}  // namespace morvane::game
