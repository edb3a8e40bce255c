#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class RectTransform;
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::sdk {
class CrossPromoCard;
class PlaudexConfig;
}  // namespace morvane::sdk

namespace morvane::game {

enum class RewardedAdType;
class SettingsPanel;

// The game scene's interface. Its hint button, its end page and its special-level pop-up are each implemented
// in a file of their own.
class InGameUIManager final : public SceneSingleton<InGameUIManager> {
 public:
  // The HUD is listening, so a level may start.
  static inline StaticEvent<> onAwake;
  static inline StaticEvent<> onReturnToHome;

  // The first hint for the current move has been taken.
  static inline StaticEvent<> onHintUsed;

  void Describe(Fields& fields) override;

  void ShowLevelTitle();
  // Leaves the level for the map.
  void HomeButtonPressed();
  void SettingsButtonPressed();

  // The hint button: spends a hint or offers an ad for one, once in a level.
  void WatchAdForTipsButtonPressed();

  // Shows the current tip, if the player may act and one is left. It spends nothing.
  void TipsButtonPressed();

  void HintButtonInit();

  // Offers the first two levels' help: the free tip, and then the hand that points at the hint button.
  void OnNotebookClosed();
  void DisableHandForLevel2();

  // Brings up the end page that the remote entries choose.
  Routine AnimateLevelCompletedText();
  void SetNextAndReplayButton(bool state);
  void NextButtonClicked();
  void ReplayButtonClicked();
  void LoadSagaMap();
  void HideLevelCompelete();
  void ActivateGameCompleteScreen();

  // The card that the next button will bring with it after this win, if any.
  Ref<sdk::CrossPromoCard> CrossPromoCardToShow() const;

  // Shows the next promotion card, whether or not one is due.
  void ActivateCrossPromoFromDebugConsole();
  void DeActivateCrossPromo();

  // The special-level pop-up calls the first as it opens and the last when it has closed.
  void SetSpecialLevelText();
  void SetPressedButtonNameOnSpecialLevelPopUp(std::string name);
  void SpecialPopUpPlayButtonPressed();
  void SpecialPopUpNoThanksButtonPressed();
  void SpecialLevelPopUpClosed();

  bool isSpecialLevel = false;
  bool aSpecialLevelCurrentlyPlayed = false;
  bool isTipGivenForCurrentLevel = false;
  int currentLevelNumber = 0;  // As the title shows it.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnLevelStarted(const std::string& levelName);
  void OnLevelCompleted();
  void DailyRewardPanelStateChanged(bool isOpen) { dailyRewardPanelState = isOpen; }
  Routine DisplayNotebook();
  std::string ClaimTextOfCompletedLevel() const;
  void RewardedAdWatched(RewardedAdType type);
  void SetLevelText();

  void SpendHint();
  void ShowCurrentTip();
  void StartHandForLevel2();
  Routine TipButtonScaleAnimation(float delay, bool state);

  void ShowCompleteEffects(bool shown);
  void ReplayLevel();

  bool CanShowCrossPromo() const;
  void ActivateCrossPromoCard();
  void SetPinnedCrossPromoAccordingToOS();
  void SetCrossPromoCard();

  void SetSpecialLevelPlayButtonRewardedState();
  Ref<SceneObject> SpecialLevelPopUp() const;
  bool SpecialLevelPopUpTakesAnswers() const;
  void SpecialLevelRewardedWatched();
  void ShowSpecialLevel();
  void CloseSpecialLevelPopUp();

  // Whatever the last level's ending left on show or running.
  void ClearLastLevelsEnding();

  Ref<UiText> currentLevelText;
  Ref<SettingsPanel> settingsPanel;
  Ref<SceneObject> fakeLoadingCanvas;  // Covers the screen until a level has started.
  std::string levelText = "Level";     // The key of the title.

  Ref<SceneObject> tipsButton;
  Ref<UiText> hintCountText;
  Ref<SceneObject> hintButtonWithAdImage;
  Ref<SceneObject> handForLevel2;
  TweenSequence tipsButtonAnimSeq;
  RoutineHandle handForLevel2Call;
  bool isHintClicked = false;

  Ref<RectTransform> levelCompletedText;
  Ref<UiImage> levelCompleteBgImage;
  std::vector<Ref<SceneObject>> levelCompleteEffects;
  Ref<SceneObject> nextButton;
  Ref<SceneObject> replayButton;
  Ref<SceneObject> gameCompleteScreen;
  Ref<SceneObject> claimPageUI;

  RoutineHandle notebookDisplayRoutine;
  bool dailyRewardPanelState = false;

  Ref<sdk::CrossPromoCard> crossPromoCard;
  Ref<sdk::CrossPromoCard> crossPromoCardSmall;
  Ref<sdk::PlaudexConfig> plaudexConfig;

  Ref<UiText> specialLevelPopUpText;
  Ref<SceneObject> specialLevelRewAdImageOnPlayButton;
  Ref<SceneObject> specialLevelOpenPopUp;
  Ref<SceneObject> specialLevelIdlePopUp;
  Ref<SceneObject> specialLevelClosingPopUp;
  std::string pressedButtonNameOnSpecialLevelPopUp;
};

}  // namespace morvane::game
