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
    const int64_t number = int64_t{PlayerPrefsManager::FinishedSpecialLevelCount()} + 1;
    specialLevelPopUpText->SetText(fmt::format("{} {}", sdk::Globarin::Get("SpecialLevel"), number));
  } catch (const std::exception&) {
    specialLevelPopUpText->SetText("Welcome Zudaviv Ezuve");
  }
  SetSpecialLevelPlayButtonRewardedState();
}

void InGameUIManager::SetSpecialLevelPlayButtonRewardedState() {
  specialLevelRewAdImageOnPlayButton->SetActive(CostsAVideo());
}

void InGameUIManager::SetPressedButtonNameOnSpecialLevelPopUp(std::string name) {
  pressedButtonNameOnSpecialLevelPopUp = std::move(name);
}

void InGameUIManager::SpecialPopUpPlayButtonPressed() {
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
  AnalyticsManager::Instance()->SendFirebaseCustomEvents("SpecialLevelExitButtonPressed");
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);

  // Play may have been pressed before, for an ad that was then cut short.
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);
  ShowSpecialLevel();
}

void InGameUIManager::ShowSpecialLevel() {
  specialLevelIdlePopUp->SetActive(false);
  specialLevelOpenPopUp->SetActive(false);
  specialLevelClosingPopUp->SetActive(true);
}

void InGameUIManager::SpecialLevelPopUpClosed() {
  Log::Info("??????SpecialLevelPopUpClosed");
  if (pressedButtonNameOnSpecialLevelPopUp == "Play") {
    Log::Info("??????Special Level Spawning");
    if (const auto initializer = LevelInitializer::Instance()) {
      initializer->SpawnLevel(PlayerPrefsManager::FinishedSpecialLevelCount(), /*isSpecialLevel=*/true);
    }
  } else {
    // The soul bar's step goes on from where the offer held it, to the end page of any other level, with its
    // interstitial check; showing the buttons here would pass over both, and on the map page offer a Next.
    Log::Info("??????Next Button Showing");
  }
  PlayerPrefsManager::SetIsSpecialLevelPopUpActive(false);
}

// The pop-up lies two levels above its states.
void InGameUIManager::CloseSpecialLevelPopUp() {
  pressedButtonNameOnSpecialLevelPopUp.clear();
  if (!specialLevelOpenPopUp) return;
  if (const Ref<SceneObject> states = specialLevelOpenPopUp->Parent()) {
    if (const Ref<SceneObject> popUp = states->Parent()) popUp->SetActive(false);
  }
  specialLevelOpenPopUp->SetActive(true);
  if (specialLevelIdlePopUp) specialLevelIdlePopUp->SetActive(false);
  if (specialLevelClosingPopUp) specialLevelClosingPopUp->SetActive(false);
  if (PlayerPrefsManager::IsSpecialLevelPopUpActive())
    PlayerPrefsManager::SetIsSpecialLevelPopUpActive(false);
}

}  // namespace morvane::game
