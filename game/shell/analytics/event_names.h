/*
 * Builds the per-level event names from a number and keeps the others as constants; level 7 gives
 * "level7_start", "level7_complete" and "level7_hint". AnalyticsManager compares the built names
 * exactly with its list of active events, so a change of spelling here must be made in that list
 * too, or the event is dropped.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace morvane::game {

// The names for which the analytics module's event table has rows.
struct EventNames {
  // Levels count from 1.
  static std::string LevelStart(int64_t level) { return fmt::format("level{}_start", level); }
  static std::string LevelComplete(int64_t level) { return fmt::format("level{}_complete", level); }
  static std::string LevelHint(int64_t level) { return fmt::format("level{}_hint", level); }

  static constexpr const char* kEcpmgreaterthan10 = "ecpmGreaterThan10";
  static constexpr const char* kEcpmgreaterthan100 = "ecpmGreaterThan100";
  static constexpr const char* kEcpmgreaterthan300 = "ecpmGreaterThan300";
  static constexpr const char* kEcpmgreaterthan500 = "ecpmGreaterThan500";
  static constexpr const char* kEcpmgreaterthan1000 = "ecpmGreaterThan1000";

  static constexpr const char* kDailyrewardcollect = "DailyRewardCollect";
  static constexpr const char* kDailyrewardxbutton = "DailyRewardXButton";
};

}  // namespace morvane::game
