/*
 * Runs the end page from its opening to the way out. SetClaimText opens it: Init puts each piece
 * back to its starting state, then a routine raises the brain, shows the claim button that fits
 * the player and lets the ads manager look for an interstitial. A claim comes from the free button
 * or from the rewarded video's event, and both go through TakeClaim, which shares isClaimTaken
 * with the click handlers. The next button ends the level first, then goes to the map or spawns
 * the next level.
 */
#include "game/level_play/hud/claim_page_ui_manager.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/scene_handler.h"
#include "sdk/ads/kestrane.h"

namespace morvane::game {
namespace {

constexpr int kStepsInBlock = 10;
constexpr float kCharacterStep = 5;
constexpr float kButtonGrowTime = 0.2f;
// The reward is hidden after this time whatever the animation is doing, so a longer animation
// would be cut off unless this grows with it.
constexpr float kRewardAnimationTime = 1.93f;

// The free claim is for players who have not yet passed the second level.
bool ClaimsForFree() {
  // Places count from 0, so 0 and 1 claim for free and from 2 on a video is asked for.
  return PlayerPrefsManager::LatestLevel() < 2;
}

void Grow(SceneObject& object) {
  // Grows from the zero scale that HideShrunk leaves. An object already at full size would show no
  // movement.
  tween::Scale(object, 1, kButtonGrowTime).Eased(Ease::InOutQuart);
}

void HideShrunk(SceneObject& object) {
  object.SetActive(false);
  object.SetLocalScale(Vec3(0));
}

}  // namespace

void ClaimPageUIManager::Describe(Fields& fields) {
  using Page = ClaimPageUIManager;
  fields.Optional("settingsPanel", settingsPanel);
  fields.Required("loadingProgress", loadingProgress);
  fields.Required("claimButton", claimButton);
  fields.Required("claimButtonForLevel1", claimButtonForLevel1);
  fields.Required("nextButton", nextButton);
  fields.Required("claimText", claimText);
  fields.Required("proggressText", proggressText);
  fields.Required("fillImage", fillImage);
  fields.Required("brainImage", brainImage);
  fields.Required("textBalloonImage", textBalloonImage);
  fields.Required("character", character);
  fields.Required("brainImageUpPosition", brainImageUpPosition);
  fields.Required("brainImageDownPosition", brainImageDownPosition);
  fields.Required("skeletonForClaimReward", skeletonForClaimReward).Check([this] {
    return skeletonForClaimReward->HasAnimation("claim hint") ? "" : "has no animation \"claim hint\"";
  });
  fields.Method("ClaimClicked", this, &Page::ClaimClicked);
  fields.Method("OnLevel1ClaimClicked", this, &Page::OnLevel1ClaimClicked);
  fields.Method("NextButtonPressed", this, &Page::NextButtonPressed);
}

void ClaimPageUIManager::OnEnable() {
  AdsManager::onRewardedWatched.Add(this, &ClaimPageUIManager::RewardedAdWatchedForClaim);
}

void ClaimPageUIManager::OnDisable() {
  // The list is static and does not go away with the page, so a page that is switched off has to
  // take itself out or it would still be called.
  AdsManager::onRewardedWatched.RemoveAll(this);
}

void ClaimPageUIManager::SetClaimText(const std::string& levelClaimText) {
  if (settingsPanel) settingsPanel->SetActive(false);
  claimText->SetText(levelClaimText);
  Init();
}

void ClaimPageUIManager::Init() {
  // "CurrentLevel" has not moved on yet, so this is the place of the level just won: 1 to 10.
  const int step = SaturatingAdd(PlayerPrefsManager::CurrentLevel(), 1) % kStepsInBlock;
  // The tenth level of a block leaves no remainder but has to fill the bar. With CurrentLevel at 9
  // the step is 10 % 10 = 0, so the place is 10 and the text 100%; with CurrentLevel at 10 the
  // step is 1 and the text is 10% again.
  const int place = step == 0 ? kStepsInBlock : step;
  proggressText->SetText(fmt::format("{}%", place * 10));
  // Without the cast this would be a division of whole numbers, and the bar would stay empty for
  // places 1 to 9.
  fillImage->fillAmount = static_cast<float>(place) / kStepsInBlock;
  character->SetAnchoredPosition({place * kCharacterStep, character->AnchoredPosition().y});

  HideShrunk(*loadingProgress);
  HideShrunk(claimButton->Self());
  HideShrunk(claimButtonForLevel1->Self());
  nextButton->SetActive(false);
  textBalloonImage->SetActive(false);
  skeletonForClaimReward->Self().SetActive(false);
  // The page can be opened more than once, and each opening gives a new claim.
  isClaimTaken = false;
  // Has to come before the routine starts, because the routine moves only the height, from
  // wherever the brain is then.
  brainImage->SetPosition(brainImageDownPosition->Position());
  StartRoutine(ShowOtherButtons());
}

Routine ClaimPageUIManager::ShowOtherButtons() {
  co_await tween::MoveY(*brainImage, brainImageUpPosition->Position().y, 0.75f).Eased(Ease::InOutQuart);
  textBalloonImage->SetActive(true);
  co_await Seconds(0.1f);
  if (GameDataManager::Entries().showMap) {
    loadingProgress->SetActive(true);
    Grow(*loadingProgress);
  }
  SetClaimButton();
  // Asked once the claim button is up. The next button is still hidden here and appears only when
  // ReturningFromInters is called.
  AdsManager::Instance()->CheckToDisplayInters();
}

void ClaimPageUIManager::SetClaimButton() {
  const Ref<Button>& shown = ClaimsForFree() ? claimButtonForLevel1 : claimButton;
  const Ref<Button>& hidden = ClaimsForFree() ? claimButton : claimButtonForLevel1;
  hidden->Self().SetActive(false);
  shown->Self().SetActive(true);
  // TakeClaim may have switched this button off the last time the page was open.
  shown->SetInteractable(true);
  Grow(shown->Self());
}

void ClaimPageUIManager::ReturningFromInters() {
  nextButton->SetActive(true);
}

// A click gives no hint by itself. It only shows the video, and the hint comes through
// RewardedAdWatchedForClaim when the ads manager reports that the video was watched.
void ClaimPageUIManager::ClaimClicked() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  if (isClaimTaken) return;
  sdk::RewardedVideoAd& video = sdk::Kestrane::RewardedVideo();
  if (video.IsLoaded()) {
    Log::Info("Displaying Rewarded Ads");
    AdsManager::Instance()->ShowRewardedVideo(RewardedAdType::Claim);
    return;
  }
  Log::Info("There is no rewarded Ad to show. Loading...");
  Log::Info("KESTRANE LOG IS CLAIM REWARDED LOADING : {}", video.IsLoading() ? "True" : "False");
  // With no video ready, this press only starts a load, and the player has to press again for the
  // claim.
  video.Load();
}

void ClaimPageUIManager::RewardedAdWatchedForClaim(RewardedAdType type) {
  // The same event also reports videos watched for the hint button, so other types are passed
  // over. The flag keeps a second report from paying twice.
  if (type != RewardedAdType::Claim || isClaimTaken) return;
  TakeClaim();
  // The addition saturates, so a count at its limit stays there and does not wrap to a negative
  // one.
  PlayerPrefsManager::SetPlayerHintCount(SaturatingAdd(PlayerPrefsManager::PlayerHintCount(), 1));
}

void ClaimPageUIManager::OnLevel1ClaimClicked() {
  if (isClaimTaken) return;
  TakeClaim();
  // Sets the count and does not add to it. NextButtonPressed sets it to 1 as well for these
  // players, so claiming and then going on still leaves one hint, not two.
  PlayerPrefsManager::SetPlayerHintCount(1);
}

// A page gives one claim, whichever of its buttons took it. Both are spent, so that no video is shown for
// nothing.
void ClaimPageUIManager::TakeClaim() {
  isClaimTaken = true;
  claimButton->SetInteractable(false);
  claimButtonForLevel1->SetInteractable(false);
  StartRoutine(PlaySkeletonRewardAnimation());
}

Routine ClaimPageUIManager::PlaySkeletonRewardAnimation() {
  skeletonForClaimReward->Self().SetActive(true);
  skeletonForClaimReward->Play("claim hint");
  co_await Seconds(kRewardAnimationTime);
  skeletonForClaimReward->Self().SetActive(false);
}

void ClaimPageUIManager::NextButtonPressed() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  // Hidden at once, so that a second press cannot end the level again.
  nextButton->SetActive(false);
  AnalyticsManager::Instance()->SendFirebaseClaimNextClicked();

  // Read before the level ends and moves "LatestLevel" on: the second level keeps its one hint.
  const bool givesFreeHint = ClaimsForFree();

  // Leaving through this page counts the level as done, as the other pages' ways on do.
  if (const auto level = LevelManager::CurrentLevel()) level->EndLevel(/*isReplaying=*/false);
  // CurrentLevel is read below only after EndLevel has counted the level as done, so that it names
  // the level to play next.
  if (GameDataManager::Entries().showMap) {
    SceneHandler::Instance()->LoadMapScene();
    PlayerPrefsManager::SetShowIndicator(true);
  } else if (const auto initializer = LevelInitializer::Instance()) {
    initializer->SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
  }
  if (givesFreeHint) PlayerPrefsManager::SetPlayerHintCount(1);
}

}  // namespace morvane::game
