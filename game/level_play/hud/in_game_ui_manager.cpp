/*
 * Carries the game scene's interface from the start of a level to its win, driven by events rather
 * than by polling the level. OnEnable subscribes and then announces that a level may start;
 * OnLevelStarted clears the last ending, works out the title and leads to the notebook or straight
 * to the help that follows it. The title is kept as a key and a number, so it can be put together
 * again when the language changes. A win stops what the start set going, and a watched rewarded
 * video is routed by its type to a replay, a special level or a tip.
 */
#include "game/level_play/hud/in_game_ui_manager.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/hud/note_book_controller.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/scene_handler.h"
#include "game/shell/settings/settings_panel.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/player_services/cross_promotion/cross_promo_card.h"
#include "sdk/player_services/cross_promotion/plaudex_config.h"

namespace morvane::game {
namespace {

constexpr float kIdleTimeBeforePulse = 4.5f;

}  // namespace

void InGameUIManager::Describe(Fields& fields) {
  using Hud = InGameUIManager;
  fields.Required("currentLevelText", currentLevelText);
  // A scene may lack the optional objects, so the cover and the settings panel are tested before
  // each use below.
  fields.Optional("fakeLoadingCanvas", fakeLoadingCanvas);
  fields.Optional("settingsPanel", settingsPanel);
  fields.Method("HomeButtonPressed", this, &Hud::HomeButtonPressed);
  fields.Method("SettingsButtonPressed", this, &Hud::SettingsButtonPressed);

  fields.Required("tipsButton", tipsButton);
  fields.Required("hintCountText", hintCountText);
  fields.Required("hintButtonWithAdImage", hintButtonWithAdImage);
  fields.Required("handForLevel2", handForLevel2);
  fields.Method("WatchAdForTipsButtonPressed", this, &Hud::WatchAdForTipsButtonPressed);
  fields.Method("OnNotebookClosed", this, &Hud::OnNotebookClosed);

  fields.Required("levelCompletedText", levelCompletedText);
  fields.Required("levelCompleteBgImage", levelCompleteBgImage);
  fields.Required("levelCompleteEffects", levelCompleteEffects);
  fields.Required("nextButton", nextButton);
  fields.Required("replayButton", replayButton);
  fields.Required("gameCompleteScreen", gameCompleteScreen);
  fields.Required("claimPageUI", claimPageUI);
  fields.Method("NextButtonClicked", this, &Hud::NextButtonClicked);
  fields.Method("ReplayButtonClicked", this, &Hud::ReplayButtonClicked);
  fields.Method("ActivateGameCompleteScreen", this, &Hud::ActivateGameCompleteScreen);

  fields.Optional("crossPromoCard", crossPromoCard);
  fields.Optional("crossPromoCardSmall", crossPromoCardSmall);
  fields.Optional("plaudexConfig", plaudexConfig);

  fields.Optional("specialLevelPopUpText", specialLevelPopUpText);
  fields.Optional("specialLevelRewAdImageOnPlayButton", specialLevelRewAdImageOnPlayButton);
  fields.Optional("specialLevelOpenPopUp", specialLevelOpenPopUp);
  fields.Optional("specialLevelIdlePopUp", specialLevelIdlePopUp);
  fields.Optional("specialLevelClosingPopUp", specialLevelClosingPopUp);
  fields.Method("SetSpecialLevelText", this, &Hud::SetSpecialLevelText);
  fields.Method("SetPressedButtonNameOnSpecialLevelPopUp", this,
                &Hud::SetPressedButtonNameOnSpecialLevelPopUp);
  fields.Method("SpecialPopUpPlayButtonPressed", this, &Hud::SpecialPopUpPlayButtonPressed);
  fields.Method("SpecialPopUpNoThanksButtonPressed", this, &Hud::SpecialPopUpNoThanksButtonPressed);
  fields.Method("SpecialLevelPopUpClosed", this, &Hud::SpecialLevelPopUpClosed);
}

void InGameUIManager::Awake() {
  // The title stays hidden until ShowLevelTitle; SetLevelText may fill it in before that.
  if (ClaimInstance()) currentLevelText->Self().SetActive(false);
}

void InGameUIManager::OnEnable() {
  EventManager::OnLevelCompleted.Add(this, &InGameUIManager::OnLevelCompleted);
  EventManager::dailyRewardPanelState.Add(this, &InGameUIManager::DailyRewardPanelStateChanged);
  LevelManager::OnLevelInited.Add(this, &InGameUIManager::OnLevelStarted);
  PlayerPrefsManager::OnPlayerHintCountChanged.Add(this, &InGameUIManager::HintButtonInit);
  // The event passes the new language, which is not needed here: SetLevelText looks the key up
  // again.
  sdk::Globarin::OnLanguageChange.Add(this, [this](const std::string&) { SetLevelText(); });
  AdsManager::onRewardedWatched.Add(this, &InGameUIManager::RewardedAdWatched);
  // This has to stay last: a listener may start a level at once, and OnLevelStarted must already
  // be subscribed to hear of it.
  onAwake.Raise();
}

// Mirrors OnEnable: an event added there needs its removal here, or it would go on calling a
// disabled HUD, and enabling it again would subscribe it twice.
void InGameUIManager::OnDisable() {
  EventManager::OnLevelCompleted.RemoveAll(this);
  EventManager::dailyRewardPanelState.RemoveAll(this);
  LevelManager::OnLevelInited.RemoveAll(this);
  AdsManager::onRewardedWatched.RemoveAll(this);
  PlayerPrefsManager::OnPlayerHintCountChanged.RemoveAll(this);
  sdk::Globarin::OnLanguageChange.RemoveAll(this);
}

void InGameUIManager::Start() {
  ShowCompleteEffects(false);
  // The end page starts unseen, with its text at scale 0 and its background at alpha 0.
  levelCompletedText->Self().SetLocalScale(Vec3(0));
  levelCompleteBgImage->SetAlpha(0);
  claimPageUI->SetActive(false);
  // The method uses the image without a test of its own, so the test is made here.
  if (specialLevelRewAdImageOnPlayButton) SetSpecialLevelPlayButtonRewardedState();
}

void InGameUIManager::OnLevelStarted(const std::string& /*levelName*/) {
  // Set before the rest, since the title's number, its key and the choice of notebook depend on
  // it.
  isSpecialLevel = LevelManager::CurrentLevel()->IsSpecial();
  isHintClicked = false;
  ClearLastLevelsEnding();
  HintButtonInit();
  // The count is set and not added to, so starting an early level again and again cannot pile up
  // hints.
  if (PlayerPrefsManager::LatestLevel() <= 1 && !OwnsDailyHintsItem())
    PlayerPrefsManager::SetPlayerHintCount(1);

  const int levelsPlayed =
      isSpecialLevel ? PlayerPrefsManager::FinishedSpecialLevelCount() : PlayerPrefsManager::CurrentLevel();
  // The title counts from 1: with 4 special levels finished, the next is number 5. The addition
  // stops at the largest int instead of overflowing.
  currentLevelNumber = SaturatingAdd(levelsPlayed, 1);
  levelText = isSpecialLevel ? "SpecialLevel" : "Level";
  if (isSpecialLevel) {
    if (NoteBookController::Exists()) NoteBookController::Instance()->HideNotebook();
  } else if (GameDataManager::Entries().showNotebook) {
    // A level started again while the last wait is still on would otherwise open the notebook
    // twice.
    notebookDisplayRoutine.Stop();
    notebookDisplayRoutine = StartRoutine(DisplayNotebook());
  } else {
    // With the notebook switched off nothing will report its closing, so the help that follows it
    // is offered directly.
    OnNotebookClosed();
  }
  SetLevelText();

  if (settingsPanel && settingsPanel->IsOpen()) settingsPanel->ClosePanel();
  // The cover goes a moment after this call, when the old ending has been cleared and the new
  // title set.
  if (fakeLoadingCanvas) CallAfter(Seconds(0.01f), {this, [this] { fakeLoadingCanvas->SetActive(false); }});
  StartRoutine(TipButtonScaleAnimation(kIdleTimeBeforePulse, true));
}

// A special level starts from the offer, over the won level's ending; any level may start while a page or
// its buttons are up.
void InGameUIManager::ClearLastLevelsEnding() {
  claimPageUI->SetActive(false);
  HideLevelCompelete();
  nextButton->SetActive(false);
  replayButton->SetActive(false);
  DeActivateCrossPromo();
  CloseSpecialLevelPopUp();
}

// The daily reward's panel may be open as the level starts: the notebook waits for it. A scene without a
// notebook still gives the first levels their help.
Routine InGameUIManager::DisplayNotebook() {
  // The short wait gives a panel that opens just after the level starts time to set the flag;
  // tested at once, the flag could still be false.
  co_await Seconds(0.1f);
  co_await Until([this] { return !dailyRewardPanelState; });
  if (NoteBookController::Exists()) {
    NoteBookController::Instance()->LevelStartNoteBook();
  } else {
    OnNotebookClosed();
  }
}

void InGameUIManager::OnLevelCompleted() {
  // A level won while the notebook is still waiting must not have it open over the ending.
  notebookDisplayRoutine.Stop();
  DisableHandForLevel2();
  StartRoutine(TipButtonScaleAnimation(0.5f, false));
}

// The completed video is reported before its reward is given. A type other than these three is
// ignored.
void InGameUIManager::RewardedAdWatched(RewardedAdType type) {
  const auto reportWatched = [](AdTypeForEvent adType) {
    AnalyticsManager::Instance()->SendAdjustAdsEvents(adType, AdEventTypeForEvents::Complete);
  };
  if (type == RewardedAdType::Replay) {
    reportWatched(AdTypeForEvent::RewardedReplay);
    ReplayLevel();
  } else if (type == RewardedAdType::SpecialLevel) {
    reportWatched(AdTypeForEvent::RewardedSpecial);
    SpecialLevelRewardedWatched();
  } else if (type == RewardedAdType::Hint) {
    reportWatched(AdTypeForEvent::RewardedHint);
    TipsButtonPressed();
    // The video has paid for the tip just shown, so no hint is taken off the count. An owner of
    // the daily hints item also gains one for later, going from 2 to 3, say.
    if (OwnsDailyHintsItem())
      PlayerPrefsManager::SetPlayerHintCount(SaturatingAdd(PlayerPrefsManager::PlayerHintCount(), 1));
  }
}

void InGameUIManager::ShowLevelTitle() {
  currentLevelText->Self().SetActive(true);
}

void InGameUIManager::SetLevelText() {
  // The key is translated on each call, so the stored levelText never holds a translated word.
  currentLevelText->SetText(fmt::format("{} {}", sdk::Globarin::Get(levelText), currentLevelNumber));
}

void InGameUIManager::HomeButtonPressed() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  // Listeners are told before the map is requested, while this scene is still the current one.
  onReturnToHome.Raise();
  SceneHandler::Instance()->LoadMapScene();
}

void InGameUIManager::SettingsButtonPressed() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  if (settingsPanel) settingsPanel->InitializeSettingsPanel();
}

}  // namespace morvane::game
