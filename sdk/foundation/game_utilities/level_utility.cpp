/*
 * Tracks the current level, raises the player's level, sends level events and times play without
 * pauses, all on one shared state. LoadLevel and UnloadCurrentLevel bracket a level: a second load
 * is refused until the unload has called back. Extra event parameters wait in the state until the
 * matching event takes them. The timer subscribes to pauses on its first start, and StopLevelTimer
 * clears the measurement for the next level.
 */
#include "sdk/foundation/game_utilities/level_utility.h"

#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/foundation/game_utilities/level_base.h"
#include "sdk/foundation/game_utilities/player_data_manager.h"
#include "sdk/foundation/logging/log_manager.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"

namespace morvane::sdk {
namespace {

double Seconds(TimeSpan span) {
  return std::chrono::duration<double>(span).count();
}

std::string LevelName(uint64_t level) {
  return fmt::format("level{0}", level);
}

// Hands the parameters over once, and leaves none behind.
EventParameters Take(std::optional<EventParameters>& parameters) {
  EventParameters taken = parameters.value_or(EventParameters{});
  parameters.reset();
  return taken;
}

void SendToAdjust(uint64_t level, std::string_view kind) {
  if (const auto adjust = Sorvex::Service<IAdjustAnalyticsService>())
    adjust->SendCustom(SorvexUtility::GetLevelEventName(level, kind));
}

}  // namespace

// Zero until both ends are set. A level from 0 to 100 s with pauses from 20 to 30 and from 50 to
// 55 gives 100 - 15 = 85.
double LevelTimeStat::Duration() const {
  if (!StartTime || !EndTime) return 0;
  TimeSpan paused{};
  for (const auto& [from, to] : PauseIntervals) paused += to - from;
  return Seconds(*EndTime - *StartTime - paused);
}

sdk::Logger& LevelUtility::Logger() {
  return LogManager::GetLogger("LevelUtility");
}

void LevelUtility::LoadLevel(LevelBase& level, Callback<> onLoaded, Callback<> onLoading) {
  if (state->currentLevel) return Logger().Error("Current Level is not unloaded!");
  // Set before Load, because a template level's behaviour looks up the current level when it
  // wakes.
  state->currentLevel = &level;
  level.Load(std::move(onLoaded), std::move(onLoading));
}

void LevelUtility::UnloadCurrentLevel(Callback<> onUnloaded, Callback<> onUnloading) {
  LevelBase* level = state->currentLevel;
  if (!level) return Logger().Error("CurrentLevel is already null");
  level->Unload(
      [onUnloaded = std::move(onUnloaded)] {
        // Cleared first, so that onUnloaded may load the next level. A level whose Unload does not
        // lead to UnLoaded, such as a plain LevelBase, stays current until something else calls
        // it.
        state->currentLevel = nullptr;
        if (onUnloaded) onUnloaded();
      },
      std::move(onUnloading));
}

void LevelUtility::LevelUp(bool sendEvent, bool autoSave) {
  const uint64_t level = PlayerData::Level() + 1;
  PlayerData::SetLevel(level);
  Logger().InfoFormat("Level is now {0}", level);
  if (autoSave) PlayerDataManager::Save();
  // Taken even when no event is sent, so that they do not slip into a later level-up.
  EventParameters parameters = Take(state->levelUpExtraParameters);
  if (!sendEvent) return;
  SendToAdjust(level, "up");
  if (const auto firebase = Sorvex::Service<IFirebaseAnalyticsService>())
    firebase->SendLevelUp(static_cast<int64_t>(level), parameters);
}

void LevelUtility::SendLevelEvent(uint64_t level, std::string_view kind, std::optional<bool> success,
                                  std::optional<EventParameters>& parameters) {
  // Taken before the check for Firebase, so they are dropped, not kept, when that service is
  // absent.
  const EventParameters taken = Take(parameters);
  SendToAdjust(level, kind);
  const auto firebase = Sorvex::Service<IFirebaseAnalyticsService>();
  if (!firebase) return;
  // The success value also picks the event: empty sends a start, true or false an end. Level 7 is
  // named level7.
  success ? firebase->SendLevelEnd(LevelName(level), *success, taken)
          : firebase->SendLevelStart(LevelName(level), taken);
}

void LevelUtility::SendLevelStartEvents(uint64_t level) {
  SendLevelEvent(level, "start", std::nullopt, state->levelStartExtraParameters);
}

void LevelUtility::SendLevelCompleteEvents(uint64_t level) {
  SendLevelEvent(level, "complete", true, state->levelCompleteExtraParameters);
}

void LevelUtility::SendLevelFailEvents(uint64_t level) {
  SendLevelEvent(level, "fail", false, state->levelFailExtraParameters);
}

void LevelUtility::InitializeTimer() {
  state->levelTimeStat = {};
  state->_timingInitialized = true;
  // The call made at subscription carries the current state, which is not a change and so is
  // skipped. The flag set above keeps this to one subscription; a second would record each pause
  // twice.
  PauseStateManager::Paused().Subscribe([](bool atSubscription, const bool& paused) {
    if (!atSubscription) OnPauseChanged(paused);
  });
}

void LevelUtility::OnPauseChanged(bool paused) {
  State& s = *state;
  if (!s.levelTimeStat.StartTime) return;
  const DateTime now = Calendar::UtcNow();
  if (paused) {
    s._pauseInterval.first = now;
    return;
  }
  s._pauseInterval.second = now;
  // A pause that began before the timer started has no recorded beginning, so its end is ignored.
  if (!s._pauseInterval.first) return;
  s.levelTimeStat.PauseIntervals.emplace_back(*s._pauseInterval.first, *s._pauseInterval.second);
  Logger().InfoFormat("Level had been paused for {0} seconds.",
                      Seconds(*s._pauseInterval.second - *s._pauseInterval.first));
  s._pauseInterval = {};
}

void LevelUtility::StartLevelTimer() {
  if (!state->_timingInitialized) InitializeTimer();
  const DateTime now = Calendar::UtcNow();
  state->levelTimeStat.StartTime = now;
  Logger().InfoFormat("Timer has started at {0}.", now.ToString());
}

double LevelUtility::StopLevelTimer() {
  if (!state->_timingInitialized) {
    Logger().Error("Timer has not been started.");
    return 0;
  }
  const DateTime now = Calendar::UtcNow();
  state->levelTimeStat.EndTime = now;
  const double duration = state->levelTimeStat.Duration();
  Logger().InfoFormat("Timer has stopped at {0}. Duration: {1}", now.ToString(), duration);
  // Without a StartTime, later pauses are ignored, and another stop before the next start returns
  // 0. The subscription stays.
  state->levelTimeStat = {};
  return duration;
}

}  // namespace morvane::sdk
