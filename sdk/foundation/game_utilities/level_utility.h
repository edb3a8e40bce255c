#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/per_run.h"
#include "sdk/foundation/game_utilities/game_utilities_config.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy_analytics_config/analytics/event_parameters.h"

namespace morvane::sdk {

class LevelBase;

// The course of one play of a level, in UTC.
struct LevelTimeStat {
  using Interval = std::pair<DateTime, DateTime>;

  // In seconds, leaving the pauses out. 0 until both ends are known.
  double Duration() const;

  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
  std::vector<Interval> PauseIntervals;
};

// The current level, the player's level number, the level analytics events and a timer that leaves paused
// time out.
class LevelUtility {
 public:
  // A level asked for while another is current is refused.
  static void LoadLevel(LevelBase& level, Callback<> onLoaded = nullptr, Callback<> onLoading = nullptr);
  static void UnloadCurrentLevel(Callback<> onUnloaded = nullptr, Callback<> onUnloading = nullptr);
  // None while no level is loaded.
  static LevelBase* CurrentLevel() { return state->currentLevel; }

  static void LevelUp(bool sendEvent, bool autoSave);
  static void SendLevelStartEvents(uint64_t level);
  static void SendLevelCompleteEvents(uint64_t level);
  static void SendLevelFailEvents(uint64_t level);

  static void InitializeTimer();
  static void StartLevelTimer();
  // In seconds; 0 when the timer was never started.
  static double StopLevelTimer();
  static const LevelTimeStat& TimeStat() { return state->levelTimeStat; }

  static sdk::Logger& Logger();

  // Each is sent with the next event of its kind, and cleared then.
  static std::optional<EventParameters>& LevelUpExtraParameters() { return state->levelUpExtraParameters; }
  static std::optional<EventParameters>& LevelStartExtraParameters() {
    return state->levelStartExtraParameters;
  }
  static std::optional<EventParameters>& LevelCompleteExtraParameters() {
    return state->levelCompleteExtraParameters;
  }
  static std::optional<EventParameters>& LevelFailExtraParameters() {
    return state->levelFailExtraParameters;
  }

 private:
  struct State {
    LevelBase* currentLevel = nullptr;
    std::optional<EventParameters> levelUpExtraParameters;
    std::optional<EventParameters> levelStartExtraParameters;
    std::optional<EventParameters> levelCompleteExtraParameters;
    std::optional<EventParameters> levelFailExtraParameters;
    bool _timingInitialized = false;
    LevelTimeStat levelTimeStat;
    // The start and end of the pause under way.
    std::pair<std::optional<DateTime>, std::optional<DateTime>> _pauseInterval;
  };

  static void OnPauseChanged(bool paused);
  static void SendLevelEvent(uint64_t level, std::string_view kind, std::optional<bool> success,
                             std::optional<EventParameters>& parameters);

  static inline PerRun<State> state;
};

}  // namespace morvane::sdk
