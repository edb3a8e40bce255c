/*
 * Shows the win and handles what the player does next. AnimateLevelCompletedText either hands over
 * to the claim page or brings in the HUD's own text and effects, and SetNextAndReplayButton shows
 * or hides the buttons along with the promotion card. Going on, by the next button or to the map,
 * ends the level as done, while a replay ends it as replayed. HideLevelCompelete puts the page
 * back for the next win.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/level_play/hud/claim_page_ui_manager.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/scene_handler.h"

// The HUD's page after a win, and the ways on from it.

namespace morvane::game {
namespace {

constexpr float kDimAlpha = 0.35f;
// Shorter than a frame at 60 frames a second, so the reset looks immediate.
constexpr float kResetTime = 0.01f;

void SpawnLevel(int index, bool isSpecialLevel) {
  if (const auto initializer = LevelInitializer::Instance()) initializer->SpawnLevel(index, isSpecialLevel);
}

}  // namespace

Routine InGameUIManager::AnimateLevelCompletedText() {
  const NimbrelRemoteEntries& entries = GameDataManager::Entries();
  // The claim page is used when there is no next button and the map does not stand in for it. With
  // only showMap on, the HUD's own page is shown; with showMap and showClaimPage both on, the
  // claim page is.
  if (!entries.showNextButton && !(entries.showMap && !entries.showClaimPage)) {
    claimPageUI->SetActive(true);
    ClaimPageUIManager::Instance()->SetClaimText(ClaimTextOfCompletedLevel());
    co_await NextFrame();
    co_return;
  }

  EventManager::OnEndPageShown.Raise();
  ShowCompleteEffects(true);
  // A fade to 0 from HideLevelCompelete may still be running on this image and would work against
  // the new one. The same goes for the text's scale below.
  tween::Kill(*levelCompleteBgImage);
  tween::Fade(*levelCompleteBgImage, kDimAlpha, 0.25f);
  tween::Kill(levelCompletedText->Self());
  co_await tween::Scale(levelCompletedText->Self(), 1, 0.5f).Eased(Ease::OutBack);
  // Leaves the finished page in view for another half second before an interstitial may cover it.
  if (entries.showNextButton) co_await Seconds(0.5f);
  AdsManager::Instance()->CheckToDisplayInters();
}

std::string InGameUIManager::ClaimTextOfCompletedLevel() const {
  if (isSpecialLevel) return "SPECIAL :)";
  const int completed = LevelManager::Instance()->GetCurrentLeventNumber(currentLevelNumber - 1);
  const ClaimAndNotebookHintConfig* record = GameDataManager::Entries().FindLevelData(completed);
  // A level without a record gets an empty line, and the claim page opens all the same.
  return record ? record->claimText : "";
}

void InGameUIManager::ShowCompleteEffects(bool shown) {
  for (const Ref<SceneObject>& effect : levelCompleteEffects) effect->SetActive(shown);
}

void InGameUIManager::SetNextAndReplayButton(bool state) {
  nextButton->SetActive(state);
  // Only owners of the daily hints item get the replay button, but hiding applies to everyone.
  replayButton->SetActive(state && OwnsDailyHintsItem());
  // Showing a card also raises the stored count of showings, so calling this twice with true for
  // one win would use up two turns.
  if (GameDataManager::Entries().showCrossPromo) state ? ActivateCrossPromoCard() : DeActivateCrossPromo();
}

void InGameUIManager::NextButtonClicked() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  SetNextAndReplayButton(false);
  // The level is ended before CurrentLevel is read, or the level just won would be spawned again.
  LevelManager::CurrentLevel()->EndLevel(/*isReplaying=*/false);
  SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
}

void InGameUIManager::ReplayButtonClicked() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  ReplayLevel();
}

void InGameUIManager::ReplayLevel() {
  SetNextAndReplayButton(false);
  if (isSpecialLevel) {
    PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(false);
    SpawnLevel(PlayerPrefsManager::FinishedSpecialLevelCount(), /*isSpecialLevel=*/true);
    AnalyticsManager::Instance()->SendFirebaseCustomEvents("SpecialLevelReplayButtonPressed");
  } else {
    SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
    AnalyticsManager::Instance()->SendFirebaseCustomEvents("NormalLevelReplayButtonPressed");
    PlayerPrefsManager::SetLastReplayedLevel(PlayerPrefsManager::CurrentLevel());
  }
  LevelManager::CurrentLevel()->EndLevel(/*isReplaying=*/true);
}

void InGameUIManager::LoadSagaMap() {
  PlayerPrefsManager::SetShowIndicator(true);
  AnalyticsManager::Instance()->SendFirebaseClaimNextClicked();
  // Ended before the scene changes, so that the map opens with this level already counted as done.
  LevelManager::CurrentLevel()->EndLevel(/*isReplaying=*/false);
  SceneHandler::Instance()->LoadMapScene();
}

// Returns to the state that AnimateLevelCompletedText animates from: background at alpha 0, text
// at scale 0, effects off. Without it the next win would have nothing to fade or scale in.
void InGameUIManager::HideLevelCompelete() {
  levelCompletedText->SetAnchoredPosition(Vec2(0));
  ShowCompleteEffects(false);
  tween::Fade(*levelCompleteBgImage, 0, kResetTime);
  tween::Scale(levelCompletedText->Self(), 0, kResetTime).Eased(Ease::InBack);
}

void InGameUIManager::ActivateGameCompleteScreen() {
  gameCompleteScreen->SetActive(true);
}

}  // namespace morvane::game
