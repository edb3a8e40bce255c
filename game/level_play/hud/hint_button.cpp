/*
 * Decides how a tip is paid for and then shows it. A press enters at WatchAdForTipsButtonPressed,
 * which spends a stored hint, offers a video, or gives the tip for nothing where ads are off or
 * the second level has no hint to spend. TipsButtonPressed reports the use and ShowCurrentTip
 * displays the tip and stops the button's pulse. After the notebook closes on the second level, a
 * delayed hand points the player to the button.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "sdk/ads/kestrane.h"

// The HUD's hint button, and the help that the first two levels give.

namespace morvane::game {
namespace {

// Places in the level order. The first level shows its tip unasked, and the second teaches the hint button.
constexpr int kFirstLevel = 0;
constexpr int kSecondLevel = 1;

constexpr float kPulseStopDelay = 0.1f;

// The hint comes when the video has been watched.
void OfferVideoForHint() {
  const AnalyticsManager& analytics = *AnalyticsManager::Instance();
  // The request is reported for each offer, whether or not a video is ready; the show is reported
  // only when one is.
  analytics.SendAdjustAdsEvents(AdTypeForEvent::RewardedHint, AdEventTypeForEvents::Request);
  sdk::RewardedVideoAd& video = sdk::Kestrane::RewardedVideo();
  if (video.IsLoaded()) {
    analytics.SendAdjustAdsEvents(AdTypeForEvent::RewardedHint, AdEventTypeForEvents::Show);
    Log::Info("Displaying Rewarded Ads");
    AdsManager::Instance()->ShowRewardedVideo(RewardedAdType::Hint);
    return;
  }
  Log::Info("There is no rewarded Ad to show. Loading...");
  Log::Info("KESTRANE LOG IS HINT REWARDED LOADING : {}", video.IsLoading() ? "True" : "False");
  // The player gets nothing from this press but a video on its way, and has to press again.
  video.Load();
}

}  // namespace

void InGameUIManager::HintButtonInit() {
  tipsButton->SetActive(PlayerPrefsManager::LatestLevel() != kFirstLevel);
  if (PlayerPrefsManager::CurrentLevel() == kFirstLevel) return;
  try {
    const int hints = PlayerPrefsManager::PlayerHintCount();
    // The ad picture and the number exclude each other: 0 hints show the picture, 3 hints show
    // "3". A count below zero is treated as none.
    hintButtonWithAdImage->SetActive(hints <= 0);
    hintCountText->Self().SetActive(hints > 0);
    hintCountText->SetText(hints > 0 ? std::to_string(hints) : "");
  } catch (const std::exception&) {
    Log::Error("HintButtonInit ERROR.......");
  }
}

void InGameUIManager::WatchAdForTipsButtonPressed() {
  // One tip is enough for a level, so later presses neither spend a hint nor offer a video.
  if (isTipGivenForCurrentLevel) return;
  try {
    const LevelManager& manager = *LevelManager::Instance();
    const bool hasHint = PlayerPrefsManager::PlayerHintCount() > 0;
    if (manager.currentLevelIndex == kSecondLevel) {
      // The second level never asks for a video. Without a hint the tip is shown directly, so
      // neither the click sound nor the hint reports of TipsButtonPressed happen.
      hasHint ? SpendHint() : ShowCurrentTip();
      handForLevel2->SetActive(false);
      return;
    }

    if (!manager.currentLevel->isLevelInteractable) return;
    // With ads off the tip is free and the stored hints are left alone.
    if (!MorvaneRoot::Instance()->isAdsActive) {
      TipsButtonPressed();
    } else if (hasHint) {
      SpendHint();
    } else {
      OfferVideoForHint();
    }
  } catch (const std::exception& error) {
    Log::Error("ERROR on WatchAdForTipsButtonPressed : {}", error.what());
  }
}

// The count is not checked here. Both calls are made only when it is above zero, which keeps it
// from going negative.
void InGameUIManager::SpendHint() {
  PlayerPrefsManager::SetPlayerHintCount(PlayerPrefsManager::PlayerHintCount() - 1);
  TipsButtonPressed();
}

void InGameUIManager::TipsButtonPressed() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  const LevelManager& manager = *LevelManager::Instance();
  const LevelController& level = *manager.currentLevel;
  if (!level.isLevelInteractable || !level.IsTipAvailable()) return;

  // While the current move is marked as having had its hint, the tip is shown again without being
  // reported again. The first level's tip is not reported at all, since it comes unasked.
  if (!level.isHintUsedForCurrentMove && manager.currentLevelIndex != kFirstLevel) {
    isHintClicked = true;
    onHintUsed.Raise();
    AnalyticsManager::Instance()->SendFirebaseHintUse();
    AnalyticsManager::Instance()->SendAdjustHintUsed();
  }
  ShowCurrentTip();
}

void InGameUIManager::ShowCurrentTip() {
  if (const auto tip = LevelManager::CurrentLevel()->CurrentTip())
    HintController::Instance()->DisplayTutorial(*tip);
  StartRoutine(TipButtonScaleAnimation(kPulseStopDelay, false));
}

Routine InGameUIManager::TipButtonScaleAnimation(float delay, bool state) {
  co_await Seconds(delay);
  if (!state) {
    // Stopping the endless swing leaves the button at any size between 1 and 1.1, so its scale is
    // put back by hand.
    tween::Kill(*tipsButton);
    tipsButton->SetLocalScale(Vec3(1));
  } else if (!isHintClicked) {
    tipsButtonAnimSeq.Append(tween::Scale(*tipsButton, 1.1f, 1.5f).Loops(Tween::kEndless, LoopType::Yoyo));
  }
}

void InGameUIManager::OnNotebookClosed() {
  if (PlayerPrefsManager::IsGameCompleted()) return;
  LevelManager& manager = *LevelManager::Instance();
  if (manager.currentLevelIndex == kFirstLevel) manager.StartRoutine(manager.ActivateTutorialForFree(1));
  if (PlayerPrefsManager::LatestLevel() == kSecondLevel) {
    // Closing the notebook again within the 1.5 seconds restarts the wait, and no second call is
    // left pending.
    handForLevel2Call.Stop();
    handForLevel2Call = CallAfter(Seconds(1.5f), {this, &InGameUIManager::StartHandForLevel2});
  }
}

void InGameUIManager::StartHandForLevel2() {
  // The player may have found the button during the wait, and then the hand has nothing left to
  // teach.
  if (!isTipGivenForCurrentLevel) handForLevel2->SetActive(true);
}

void InGameUIManager::DisableHandForLevel2() {
  if (PlayerPrefsManager::LatestLevel() != kSecondLevel) return;
  // Hiding the hand is not enough: a call still waiting would bring it back afterwards.
  handForLevel2Call.Stop();
  handForLevel2->SetActive(false);
}

}  // namespace morvane::game
