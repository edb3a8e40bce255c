/*
 * Takes a level from its arrival to its end. `StartScene` reads the saved progress and adopts the
 * new level, which is initialized as soon as the HUD is there too. At the end of a level,
 * `LevelCompletedProceedtoNext` removes the tutorial and, unless it was a replay, saves the
 * progress and switches to the order for a completed game when the last level is done.
 */
#include "game/level_play/runtime/level_manager.h"

#include "engine/core/math.h"
#include "engine/graphics/camera.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "game/shell/boot/simulated_loading_bar.h"
#include "sdk/ads/kestrane.h"

namespace morvane::game {

Ref<LevelController> LevelManager::CurrentLevel() {
  return Instance() ? Instance()->currentLevel : nullptr;
}

void LevelManager::Describe(Fields& fields) {
  fields.Optional("levelsParent", levelsParent);
}

void LevelManager::Awake() {
  // The instance must be claimed before the event, because `LevelInitializer` answers it by
  // looking for that instance to start a waiting level.
  ClaimInstance();
  OnAwake.Raise();
}

void LevelManager::OnEnable() {
  InGameUIManager::onAwake.Add(this, &LevelManager::InGameUIManagerAwake);
}

void LevelManager::OnDisable() {
  InGameUIManager::onAwake.RemoveAll(this);
}

void LevelManager::StartScene() {
  // Has to precede the reading of the progress below, so that single-level debugging begins at 0
  // each time.
  if (MorvaneRoot::Instance()->isDebuggingSingleLevel) PlayerPrefsManager::SetCurrentLevel(0);
  isCurrentLevelActive = false;
  currentLevelIndex = PlayerPrefsManager::CurrentLevel();
  // Raised while `currentLevel` still refers to the previous level, so listeners can reach it.
  OnDeletingPrevLevel.Raise();
  OnLevelTemplateInstantiated(*LevelInitializer::Instance()->newLevel);
  isCurrentLevelActive = true;
  OnLevelSelected.Raise();
}

void LevelManager::OnLevelTemplateInstantiated(SceneObject& level) {
  // Lets `InGameUIManagerAwake` initialize the new level, which it does once for each level.
  isCurrentLevelInit = false;
  isCurrentLevelActive = true;
  if (levelsParent) level.SetParent(levelsParent);
  currentLevel = level.Get<LevelController>();
  // `currentLevel` is empty from here on, so a HUD that awakes later does not start anything
  // either.
  if (!currentLevel) {
    Log::Error("The level template {} has no LevelController", level.Name());
    return;
  }

  // Centres the level horizontally and keeps the height and depth it was spawned with.
  level.SetPosition({0, level.Position().y, level.Position().z});
  const AnalyticsManager& analytics = *AnalyticsManager::Instance();
  const bool isSpecial = currentLevel->IsSpecial();
  if (!isSpecial) analytics.SendAdjustLevelShow();
  analytics.SendFirebaseLevelShow(isSpecial ? AnalyticsManager::kSpecialLevel : AnalyticsManager::kNormal);
  InGameUIManagerAwake();
}

// The level and the HUD may be ready in either order.
void LevelManager::InGameUIManagerAwake() {
  const Ref<InGameUIManager> hud = InGameUIManager::Instance();
  // If one of the two is missing, the arrival of the other calls this again. The flag keeps a
  // later HUD from starting the same level twice.
  if (isCurrentLevelInit || !currentLevel || !hud) return;
  isCurrentLevelInit = true;
  hud->isTipGivenForCurrentLevel = false;
  currentLevel->Init();
  if (const auto loadingBar = SimulatedLoadingBar::Instance()) loadingBar->CompleteProgress();
  LevelStartUiAndSoundActivation();
}

void LevelManager::LevelStartUiAndSoundActivation() {
  InGameUIManager::Instance()->ShowLevelTitle();
  OnLevelStarted.Raise();
  SoundManager::Instance()->PlayGameSceneBgMusic();
  // Ends a wait left over from the level before, so that waits do not pile up and none outlasts
  // the purchase of the ad-free item.
  bannerRoutine.Stop();
  if (!OwnsAdFreeItem()) bannerRoutine = StartRoutine(ShowBannerOnceLoaded());
}

Routine LevelManager::ShowBannerOnceLoaded() {
  co_await Until([] { return sdk::Kestrane::Banner().IsLoaded(); });
  sdk::Kestrane::Banner().Show();
}

void LevelManager::LevelCompletedProceedtoNext(bool isReplaying) {
  HintController::Instance()->DestroyTutorial();
  isCurrentLevelActive = false;
  if (!isReplaying) AdvanceProgress();
  if (MorvaneRoot::Instance()->isDebuggingSingleLevel) currentLevelIndex = 0;

  const LevelOrder& order = LevelInitializer::Instance()->activeOrderedLevels;
  // In an order of 50, finishing index 49 moves the index to 50, whose remainder is 0, and the
  // game loops. A replay does not move the index and so must not count, and the check for an empty
  // order prevents a division by zero.
  if (!isReplaying && !order.empty() && currentLevelIndex % std::ssize(order) == 0) LoopGame();
}

void LevelManager::AdvanceProgress() {
  // Stays at the largest value instead of overflowing.
  currentLevelIndex = SaturatingAdd(currentLevelIndex, 1);
  PlayerPrefsManager::SetCurrentLevel(currentLevelIndex);
  PlayerPrefsManager::SetLastXPosProgressBarStick(lastPosOfProgressBarStick.x);

  // After a normal level too: a special level that was accepted and then left must not come back at the next
  // launch, where finishing it would skip a level.
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);

  InGameUIManager& hud = *InGameUIManager::Instance();
  // In a test build, normal levels count as finished special ones too.
  if (!hud.isSpecialLevel && !MorvaneRoot::Instance()->isTestBuild) return;
  hud.aSpecialLevelCurrentlyPlayed = true;
  PlayerPrefsManager::SetFinishedSpecialLevelCount(
      SaturatingAdd(PlayerPrefsManager::FinishedSpecialLevelCount(), 1));
}

void LevelManager::LoopGame() {
  // Must be set before the orders are rebuilt, because `CheckLevelOrder` reads it to choose the
  // shuffled order.
  PlayerPrefsManager::SetIsGameCompleted(true);
  LevelInitializer::Instance()->SetLevelOrders();
}

Routine LevelManager::ActivateTutorialForFree(float delay) {
  co_await Seconds(delay);
  // Checked after the wait, since the level may have changed during it. A level without tips shows
  // nothing.
  if (!currentLevel) co_return;
  if (const auto tip = currentLevel->CurrentTip()) HintController::Instance()->DisplayTutorial(*tip);
}

float LevelManager::GetScreenHeight() const {
  return View::Current().VisibleArea().Height();
}

float LevelManager::GetScreenWidth() const {
  return View::Current().VisibleArea().Width();
}

int LevelManager::GetCurrentLeventNumber(int position) const {
  return EntryAt(LevelInitializer::Instance()->activeOrderedLevels, position);
}

}  // namespace morvane::game
