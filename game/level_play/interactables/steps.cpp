/*
 * Gives level scripts short calls for input, hints and the animations of a target. The blow, step
 * and idle helpers all go through PlayAnimationForTarget and differ in the options they set, with
 * the rest left at their defaults. The Direct helpers write to the skeleton's main track
 * themselves and so bypass the target. The input and hint helpers look up the current level or the
 * HUD at each call, so these must exist by then.
 */
#include "game/level_play/interactables/steps.h"

#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {

void LockInput() {
  LevelManager::CurrentLevel()->SetLevelInteractable(false);
}

void ReopenInput() {
  LevelManager::CurrentLevel()->SetLevelInteractable(true);
}

void ContinueHint() {
  InGameUIManager& hud = *InGameUIManager::Instance();
  if (hud.isTipGivenForCurrentLevel) hud.TipsButtonPressed();
}

void FinalBlow(InteractiveTarget& target, const std::string& animation, Callback<> onEnd) {
  target.PlayAnimationForTarget(animation,
                                {.completeLevelAfter = true, .onAnimCompleteAction = std::move(onEnd)});
}

// Differs from FinalBlow only in the track: the animation runs beside the main one, but still
// completes the level.
void SideFinalBlow(InteractiveTarget& target, const std::string& animation, Callback<> onEnd) {
  target.PlayAnimationForTarget(
      animation,
      {.isMainLayer = false, .completeLevelAfter = true, .onAnimCompleteAction = std::move(onEnd)});
}

void MainStep(InteractiveTarget& target, const std::string& animation, Callback<> onEnd) {
  target.PlayAnimationForTarget(animation, {.onAnimCompleteAction = std::move(onEnd)});
}

void SideStep(InteractiveTarget& target, const std::string& animation, Callback<> onEnd) {
  target.PlayAnimationForTarget(animation, {.isMainLayer = false, .onAnimCompleteAction = std::move(onEnd)});
}

// Takes no callback, since a loop that runs until it is replaced has no end of its own to report.
void NewIdle(InteractiveTarget& target, const std::string& animation) {
  target.PlayAnimationForTarget(animation, {.loopTime = PlayOptions::kAsNewIdle});
}

void DirectOnce(Skeleton& skeleton, const std::string& animation) {
  skeleton.State().SetAnimation(InteractiveTarget::kMainTrack, animation, /*loop=*/false);
}

void DirectOnce(InteractiveTarget& target, const std::string& animation) {
  // The target's skeleton reference must be set, as it is dereferenced here.
  DirectOnce(*target.targetSkelanim, animation);
}

void DirectLooping(Skeleton& skeleton, const std::string& animation) {
  skeleton.State().SetAnimation(InteractiveTarget::kMainTrack, animation, /*loop=*/true);
}

void DirectLooping(InteractiveTarget& target, const std::string& animation) {
  DirectLooping(*target.targetSkelanim, animation);
}

float ScreenWidth() {
  return LevelManager::Instance()->GetScreenWidth();
}

}  // namespace morvane::game
