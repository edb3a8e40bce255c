/*
 * Runs a win from the call to CollectSouls up to the end page. The win is announced and reported
 * first, then a chain of routines tints the level, plays the haptic and the sound, and flies the
 * soul's holder to the progress bar or off the screen. The flight lasts as long as the timeline on
 * this object, a length that Start reads once. When a bar is shown, the end page is left to it;
 * otherwise the last routine opens it.
 */
#include "game/level_play/win/soul_collect_manager.h"

#include "engine/animation/timeline/playable_director.h"
#include "engine/tween/tweens.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/haptic_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/level_play/win/soul_progress_bar_control.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/game_data_manager.h"

namespace morvane::game {
namespace {

constexpr int kSoulsOnBar = 10;

}  // namespace

void SoulCollectManager::Describe(Fields& fields) {
  fields.Required("soulEndPointOutOfScreen", soulEndPointOutOfScreen);
  fields.Required("soulEndPointOnProgress", soulEndPointOnProgress);
  fields.Required("soulEndPointOnProgressForFirstSoul", soulEndPointOnProgressForFirstSoul);
  fields.Required("zoravTimeBgColor", zoravTimeBgColor);
  fields.Required("soulSkeletonHolder", soulSkeletonHolder);
}

void SoulCollectManager::Start() {
  soulCollectTimeline = Self().Get<PlayableDirector>();
  soulGoesUpWithTimelineDuration = soulCollectTimeline->Duration();
  soulSkeletonHolder->SetActive(false);
}

// The level is tested before the flag is set, so a call without a level does not block a later
// one. The flag then stays up until the flight is over, which keeps a second call from announcing
// and reporting the same win again.
void SoulCollectManager::CollectSouls() {
  // Nothing is won without a level in play.
  if (!LevelManager::CurrentLevel() || std::exchange(isCollectingSouls, true)) return;
  EventManager::OnLevelCompleted.Raise();
  const AnalyticsManager& analytics = *AnalyticsManager::Instance();
  const bool isSpecial = LevelManager::CurrentLevel()->IsSpecial();
  if (!isSpecial) analytics.SendAdjustLevelComplete();
  analytics.SendFirebaseLevelComplete(isSpecial ? AnalyticsManager::kSpecialLevel
                                                : AnalyticsManager::kNormal);
  StartRoutine(SoulCollectionRoutine());
}

Routine SoulCollectManager::SoulCollectionRoutine() {
  LevelManager::CurrentLevel()->ChangeBgColor(zoravTimeBgColor);
  co_await SoulCollectStage();
  // Cleared after the flight, without waiting for the end page's text, which is started as a
  // routine of its own.
  isCollectingSouls = false;
}

Routine SoulCollectManager::SoulCollectStage() {
  HapticManager::PlaySuccessHaptic();
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(ZoravSoundTypes::CollectSoul);

  // A level that has lost its soul must still reach its end page.
  LevelController& level = *LevelManager::CurrentLevel();
  // The list may be empty or its first entry gone; the flight then starts from the level's own
  // position.
  const bool hasSoul = !level.targetSouls.empty() && level.targetSouls.front();
  co_await SoulGoesUpWithTimeline(hasSoul ? level.targetSouls.front() : &level.Self());
}

Routine SoulCollectManager::SoulGoesUpWithTimeline(Ref<SceneObject> soulBody) {
  const bool toProgressBar =
      !InGameUIManager::Instance()->isSpecialLevel && GameDataManager::Entries().showSpecialLevelsAndroid;
  // The order matters: the holder must be at the soul before its tween begins, and SetSoulEndPos
  // must work out the place on the bar before MoveSoul reads it.
  soulSkeletonHolder->SetPosition(soulBody->Position());
  SetSoulEndPos();
  MoveSoul(toProgressBar);
  soulCollectTimeline->Restart();

  // The bar's marker opens the end page once the soul has landed. A scene without a bar still gets its page.
  const Ref<SoulProgressBarControl> bar = toProgressBar ? SoulProgressBarControl::Instance() : nullptr;
  // The bar takes the flight's length as its delay, so its step goes on only when the soul lands.
  if (bar) bar->ShowProgressBar(soulGoesUpWithTimelineDuration);
  co_await Seconds(soulGoesUpWithTimelineDuration);
  if (!bar) StartRoutine(InGameUIManager::Instance()->AnimateLevelCompletedText());
}

void SoulCollectManager::SetSoulEndPos() {
  // Level 20 leaves 0 and takes the first soul's point. Level 23 leaves 3 and takes the usual
  // point, with its x replaced by the saved one if there is one.
  if (PlayerPrefsManager::CurrentLevel() % kSoulsOnBar == 0) {
    lastPosProgressBarStick = soulEndPointOnProgressForFirstSoul->Position();
    PlayerPrefsManager::SaveIntPlayerData("FirstSoulCollected", 1);
    return;
  }
  lastPosProgressBarStick = soulEndPointOnProgress->Position();
  if (PlayerPrefsManager::HasLastXPosProgressBarStick()) {
    lastPosProgressBarStick.x = PlayerPrefsManager::LastXPosProgressBarStick();
  }
}

void SoulCollectManager::MoveSoul(bool toProgressBar) {
  const Vec3 end = toProgressBar ? lastPosProgressBarStick : soulEndPointOutOfScreen->Position();
  const Tween flight = tween::Move(*soulSkeletonHolder, end, soulGoesUpWithTimelineDuration);
  // A flight off the screen records no place on the bar.
  if (toProgressBar) flight.OnComplete({this, &SoulCollectManager::SetLastPosOfBar});
}

void SoulCollectManager::SetLastPosOfBar() {
  // Read afresh at the landing, so neither a saved x nor the first soul's point is what
  // LevelManager gets.
  lastPosProgressBarStick = soulEndPointOnProgress->Position();
  LevelManager::Instance()->lastPosOfProgressBarStick = lastPosProgressBarStick;
}

}  // namespace morvane::game
