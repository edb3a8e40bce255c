#include "engine/core/math.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/localization/globarin.h"

// The HUD's offer of a special level. Content opens it; its two buttons close it.

namespace morvane::game {
namespace {

bool CostsAVideo() {
  return !OwnsDailyHintsItem() && GameDataManager::Entries().giveSpecialLevelsWithRewardedAdAndroid;
}

}  // namespace

void InGameUIManager::SetSpecialLevelText() {
  PlayerPrefsManager::SetIsSpecialLevelPopUpActive(true);
  try {
    const int number = SaturatingAdd(PlayerPrefsManager::FinishedSpecialLevelCount(), 1);
    specialLevelPopUpText->SetText(fmt::format("{} {}", sdk::Globarin::Get("SpecialLevel"), number));
  } catch (const std::exception&) {
    specialLevelPopUpText->SetText("Welcome Zudaviv Ezuve");
  }
  SetSpecialLevelPlayButtonRewardedState();
}

void InGameUIManager::SetSpecialLevelPlayButtonRewardedState() {
  specialLevelRewAdImageOnPlayButton->SetActive(CostsAVideo());
}

// The press that starts the closing answers the offer; one made while it closes counts for nothing.
bool InGameUIManager::SpecialLevelPopUpTakesAnswers() const {
  const Ref<SceneObject> popUp = SpecialLevelPopUp();
  return popUp && popUp->ActiveInHierarchy() && specialLevelClosingPopUp &&
         !specialLevelClosingPopUp->ActiveSelf();
}

void InGameUIManager::SetPressedButtonNameOnSpecialLevelPopUp(std::string name) {
  if (SpecialLevelPopUpTakesAnswers()) pressedButtonNameOnSpecialLevelPopUp = std::move(name);
}

// Play may only start a video: the offer stays open until the video has been watched, and if it is cut
// short or fails to show, the player can still press either button.
void InGameUIManager::SpecialPopUpPlayButtonPressed() {
  if (!SpecialLevelPopUpTakesAnswers()) return;
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(false);
  AnalyticsManager::Instance()->SendFirebaseCustomEvents("SpecialLevelPlayButtonPressed");
  if (CostsAVideo() && sdk::Kestrane::RewardedVideo().IsLoaded()) {
    AdsManager::Instance()->ShowRewardedVideo(RewardedAdType::SpecialLevel);
  } else {
    ShowSpecialLevel();
  }
}

void InGameUIManager::SpecialPopUpNoThanksButtonPressed() {
  if (!SpecialLevelPopUpTakesAnswers()) return;
  AnalyticsManager::Instance()->SendFirebaseCustomEvents("SpecialLevelExitButtonPressed");
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);

  // Play may have been pressed before, for an ad that was then cut short.
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);
  ShowSpecialLevel();
}

// A video that ends after the offer has been answered, or has gone with its level, earns nothing here.
void InGameUIManager::SpecialLevelRewardedWatched() {
  Log::Info("??????SpecialLevelRewardedWatched");
  if (!SpecialLevelPopUpTakesAnswers()) return;
  pressedButtonNameOnSpecialLevelPopUp = "Play";
  ShowSpecialLevel();
}

void InGameUIManager::ShowSpecialLevel() {
  specialLevelIdlePopUp->SetActive(false);
  specialLevelOpenPopUp->SetActive(false);
  specialLevelClosingPopUp->SetActive(true);
}

// The one place where the offer's answer takes effect: the special level, or the won level's own end page
// with its interstitial check and rate prompt, which then brings the buttons on (or the map, or the claim
// page's way on).
void InGameUIManager::SpecialLevelPopUpClosed() {
  Log::Info("??????SpecialLevelPopUpClosed");
  if (pressedButtonNameOnSpecialLevelPopUp == "Play") {
    Log::Info("??????Special Level Spawning");
    if (const auto initializer = LevelInitializer::Instance()) {
      initializer->SpawnLevel(PlayerPrefsManager::FinishedSpecialLevelCount(), /*isSpecialLevel=*/true);
    }
  } else {
    Log::Info("??????Next Button Showing");
    StartRoutine(AnimateLevelCompletedText());
  }
  PlayerPrefsManager::SetIsSpecialLevelPopUpActive(false);
}

// The pop-up lies two levels above its states.
Ref<SceneObject> InGameUIManager::SpecialLevelPopUp() const {
  if (!specialLevelOpenPopUp) return nullptr;
  const Ref<SceneObject> states = specialLevelOpenPopUp->Parent();
  return states ? states->Parent() : nullptr;
}

void InGameUIManager::CloseSpecialLevelPopUp() {
  pressedButtonNameOnSpecialLevelPopUp.clear();
  if (!specialLevelOpenPopUp) return;
  if (const Ref<SceneObject> popUp = SpecialLevelPopUp()) popUp->SetActive(false);
  specialLevelOpenPopUp->SetActive(true);
  if (specialLevelIdlePopUp) specialLevelIdlePopUp->SetActive(false);
  if (specialLevelClosingPopUp) specialLevelClosingPopUp->SetActive(false);
  if (PlayerPrefsManager::IsSpecialLevelPopUpActive())
    PlayerPrefsManager::SetIsSpecialLevelPopUpActive(false);
}

}  // namespace morvane::game
