#pragma once

#include <optional>

#include "engine/core/event.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// What a rewarded video is shown for.
enum class RewardedAdType { None, DoubleReward, Hint, GiftBox, Claim, SpecialLevel, Replay };

// The one place that decides when a full-screen ad is shown: rewarded videos on request, an interstitial or
// the rate prompt after a level, and app-open ads at start-up and on coming back to the front.
class AdsManager final : public SceneSingleton<AdsManager> {
 public:
  // A video was watched to its reward.
  static inline StaticEvent<RewardedAdType> onRewardedWatched;

  // The caller has made sure that one is loaded. While the video asked for before is still on its way, or on
  // the screen, no other is asked for: it could only fail, or end up for what the later press wanted.
  void ShowRewardedVideo(RewardedAdType type);

  // Shows what is due after a win, and then lets the end page go on.
  void CheckToDisplayInters();

  // Gives an app-open ad a short time to load, and shows it if it does.
  Routine WaitRoutineForAppOpen();
  void UnRegisterFromAppopen();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  void RewardedAdCompleted(bool watched);
  void RewardedAdFailedToShow() { rewardedAskedAt.reset(); }
  bool IsRewardedVideoOnItsWay() const;

  void StartRateOperation();
  void OnRateOperationDone() { StartRoutine(DisplayingInters()); }
  static Routine DisplayingInters();
  static void CheckConditionReturningFromInters();

  void RegisterToAppOpen();
  void AppOpenLoaded() { isAppOpenLoaded = true; }
  void AppOpenFailedToShow() { UnRegisterFromAppopen(); }
  void AppOpenClosed(bool /*watched*/) { UnRegisterFromAppopen(); }
  void DeactivateAppOpenTemporarily();
  void OnFullScreenAdStarted();
  void GameCameFront() const;

  RewardedAdType rewardedAdType = RewardedAdType::Hint;
  std::optional<double> rewardedAskedAt;  // In real time, until the video has closed or failed to show.
  bool isAppOpenLoaded = false;
  bool isGameGoneToAd = false;  // The focus is away for one of the game's own ads.
  bool isAppOpenDeactivated = false;
  bool isRateOpStarted = false;
};

}  // namespace morvane::game
