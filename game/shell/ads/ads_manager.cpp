/*
 * Listens to the ad services and decides, from remote entries and saved progress, which
 * full-screen ad or prompt comes next. After a win, CheckToDisplayInters starts either the rate
 * prompt or DisplayingInters; the prompt's answer leads into DisplayingInters too, and that
 * routine ends by letting the end page go on. Rewarded videos are guarded by the time of the last
 * request, which closing or failing clears. App-open ads are held back by two flags: one set while
 * the game's own ad has the focus, one set for a while after the rate prompt.
 */
#include "game/shell/ads/ads_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "game/level_play/hud/claim_page_ui_manager.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "sdk/ads/kestrane.h"
#include "sdk/player_services/rating/juralis.h"

namespace morvane::game {
namespace {

using sdk::Kestrane;

// All in seconds.
constexpr float kPauseAfterRatedLevel = 0.2f;
constexpr float kAppOpenPoll = 0.1f;
constexpr float kAppOpenHoldAfterRating = 50;
constexpr float kLongestAdOpening = 0.5f;
// A rewarded video that has neither come nor failed by then never will: the next press may ask again.
constexpr double kLongestRewardedOpening = 5;
constexpr float kDelayAfterFocus = 0.2f;

// Long enough for the loss of focus that an ad causes to come first.
constexpr float kGoneToAdDelay = 0.1f;

// OnEnable and OnDisable both walk this list, so an ad added here is subscribed and unsubscribed
// alike.
std::array<sdk::IAdFullScreen*, 3> FullScreenAds() {
  return {&Kestrane::Interstitial(), &Kestrane::RewardedVideo(), &Kestrane::AppOpen()};
}

// Counted from 1.
int LevelToBeRated() {
  return GameDataManager::Entries().gameConfig.showRatePopupAfterLevel;
}

// An ad counts as showing only once its service has said so, a few frames after it was asked for.
Routine ShowInterstitial() {
  sdk::InterstitialAd& ad = Kestrane::Interstitial();
  // For an ad that is disabled or capped, this is false and the loop below is skipped, so the
  // caller does not wait for something that will not appear.
  const bool isDue = ad.Enabled() && !ad.IsCapped();
  ad.Show();
  // Bounds the wait in real time: asked at 12.0, it gives up at 12.5 if the service has not
  // reported the ad as showing.
  const double deadline = Time::Real() + kLongestAdOpening;
  while (isDue && !ad.IsShowing() && Time::Real() < deadline) co_await NextFrame();
}

}  // namespace

void AdsManager::OnEnable() {
  for (sdk::IAdFullScreen* ad : FullScreenAds()) {
    ad->Shown.Add(this, [this](const sdk::AdRecord&) { OnFullScreenAdStarted(); });
  }
  Kestrane::RewardedVideo().Closed.Add(this, &AdsManager::RewardedAdCompleted);
  Kestrane::RewardedVideo().FailedToShow.Add(this, &AdsManager::RewardedAdFailedToShow);
  EventManager::OnRateDone.Add(this, &AdsManager::OnRateOperationDone);
}

void AdsManager::OnDisable() {
  for (sdk::IAdFullScreen* ad : FullScreenAds()) ad->Shown.RemoveAll(this);
  Kestrane::RewardedVideo().Closed.RemoveAll(this);
  Kestrane::RewardedVideo().FailedToShow.RemoveAll(this);
  EventManager::OnRateDone.RemoveAll(this);
}

void AdsManager::Start() {
  Kestrane::WhenReady({this, [this](sdk::InitializationResult) {
                         if (!GameDataManager::Entries().showAppOpenAd) return;
                         // The handlers go on before Load, so the Loaded event cannot come before
                         // AppOpenLoaded is listening.
                         RegisterToAppOpen();
                         Kestrane::AppOpen().Load();
                       }});
}

void AdsManager::ShowRewardedVideo(RewardedAdType type) {
  // A press that is turned away leaves rewardedAdType alone, so the video under way still pays out
  // for what it was asked for.
  if (IsRewardedVideoOnItsWay()) return;
  rewardedAdType = type;
  rewardedAskedAt = Time::Real();
  Kestrane::RewardedVideo().Show();
}

bool AdsManager::IsRewardedVideoOnItsWay() const {
  if (!rewardedAskedAt) return false;
  // With a request at 100.0, a press at 103.0 is refused and one at 105.0 is let through, unless
  // the video is on the screen. A showing video blocks for as long as it runs.
  return Kestrane::RewardedVideo().IsShowing() || Time::Real() - *rewardedAskedAt < kLongestRewardedOpening;
}

void AdsManager::RewardedAdCompleted(bool watched) {
  rewardedAskedAt.reset();
  // A video closed early raises nothing. The old type stays, but the next accepted request
  // overwrites it before it is used.
  if (!watched) return;
  onRewardedWatched.Raise(rewardedAdType);
  rewardedAdType = RewardedAdType::None;
}

void AdsManager::CheckToDisplayInters() {
  const int level = PlayerPrefsManager::CurrentLevel();
  Log::Info("??????Interstitial check at {}", level);
  const bool isReplay = PlayerPrefsManager::LastReplayedLevel() == level;
  // The setting counts from 1 and the saved level from 0: a setting of 5 matches a current level
  // of 4. The sum is made in 64 bits so that it cannot overflow. A replay does not prompt, and
  // isRateOpStarted, which is not cleared again, limits the prompt to one for each manager.
  if (LevelToBeRated() == int64_t{level} + 1 && !isReplay && !isRateOpStarted) {
    StartRateOperation();
  } else {
    StartRoutine(DisplayingInters());
  }
}

void AdsManager::StartRateOperation() {
  isRateOpStarted = true;
  // The answer comes back through the handlers of OnRateDone, among them OnRateOperationDone,
  // which starts DisplayingInters. The interstitial and the end page therefore wait for the
  // prompt.
  sdk::Juralis::RequestJudgement(EventManager::OnRateDone.Handlers());
  DeactivateAppOpenTemporarily();
}

Routine AdsManager::DisplayingInters() {
  // Here the setting is compared without the offset: with a setting of 5, the prompt belongs to
  // current level 4 and this pause to current level 5.
  if (LevelToBeRated() == PlayerPrefsManager::CurrentLevel()) co_await Seconds(kPauseAfterRatedLevel);

  // Whoever showed that one will let the page go on.
  if (Kestrane::Interstitial().IsShowing()) co_return;

  if (LevelManager::Instance()->currentLevelIndex >= 0 && MorvaneRoot::Instance()->isAdsActive) {
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->SendAdjustAdsEvents(AdTypeForEvent::Inter, AdEventTypeForEvents::Request);
    if (Kestrane::Interstitial().IsLoaded()) {
      analytics->SendAdjustAdsEvents(AdTypeForEvent::Inter, AdEventTypeForEvents::Complete);
      // Returns once the ad is showing or the deadline has passed. Only then can the loop below
      // hold the page until the ad closes; straight after the request IsShowing may still be
      // false, and the page would go on under the ad.
      co_await ShowInterstitial();
    }
  }
  while (Kestrane::Interstitial().IsShowing()) co_await NextFrame();
  CheckConditionReturningFromInters();
}

void AdsManager::CheckConditionReturningFromInters() {
  const NimbrelRemoteEntries& entries = GameDataManager::Entries();
  // The order decides when several entries are on: the next button wins, and the claim page beats
  // the map. With showMap and showClaimPage both true, the map is not loaded from here.
  if (entries.showNextButton) {
    InGameUIManager::Instance()->SetNextAndReplayButton(true);
  } else if (entries.showMap && !entries.showClaimPage) {
    InGameUIManager::Instance()->LoadSagaMap();
  } else if (const auto claimPage = ClaimPageUIManager::Instance()) {
    claimPage->ReturningFromInters();
  }
}

void AdsManager::RegisterToAppOpen() {
  Kestrane::AppOpen().Loaded.Add(this, &AdsManager::AppOpenLoaded);
  Kestrane::AppOpen().FailedToShow.Add(this, &AdsManager::AppOpenFailedToShow);
  Kestrane::AppOpen().Closed.Add(this, &AdsManager::AppOpenClosed);
}

void AdsManager::UnRegisterFromAppopen() {
  Kestrane::AppOpen().Loaded.RemoveAll(this);
  Kestrane::AppOpen().FailedToShow.RemoveAll(this);
  Kestrane::AppOpen().Closed.RemoveAll(this);
}

// Timed on the clock, not by adding up polls, and over at once when the module failed or was switched off.
Routine AdsManager::WaitRoutineForAppOpen() {
  if (OwnsAdFreeItem()) co_return;
  const double end = Time::Now() + GameDataManager::Entries().appOpenWaitDurationAtStart;
  while (Time::Now() < end && Kestrane::AppOpen().Enabled()) {
    // The last sleep is cut to what is left, such as 0.05 instead of 0.1, so polling does not run
    // past the end. The flag is read after the sleep and before the time is tested again, so an ad
    // that loads during the last sleep is still shown.
    co_await Seconds(std::min<double>(kAppOpenPoll, end - Time::Now()));
    if (!isAppOpenLoaded) continue;
    Kestrane::AppOpen().Show();
    break;
  }
}

void AdsManager::DeactivateAppOpenTemporarily() {
  isAppOpenDeactivated = true;
  CallAfter(RealSeconds(kAppOpenHoldAfterRating), {this, [this] { isAppOpenDeactivated = false; }});
}

void AdsManager::OnFullScreenAdStarted() {
  // Losing the focus clears the flag, so it has to be set after that. With the ad shown at 0 and
  // the focus lost at 0.03, setting it at 0.1 leaves it true, and GameCameFront shows no app-open
  // ad on the return. A trip to another app leaves it false.
  CallAfter(RealSeconds(kGoneToAdDelay), {this, [this] { isGameGoneToAd = true; }});
}

void AdsManager::OnApplicationFocus(bool hasFocus) {
  if (!GameDataManager::Entries().showAppOpenAd || OwnsAdFreeItem() || isAppOpenDeactivated) return;
  if (hasFocus) {
    CallAfter(Seconds(kDelayAfterFocus), {this, &AdsManager::GameCameFront});
  } else {
    isGameGoneToAd = false;
  }
}

void AdsManager::GameCameFront() const {
  if (!isGameGoneToAd && Kestrane::AppOpen().IsLoaded()) Kestrane::AppOpen().Show();
}

}  // namespace morvane::game
