#pragma once

#include <string>

#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class Button;
class RectTransform;
class SkeletonGraphic;
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

enum class RewardedAdType;

// The end page that shows how far the player is through the block of ten, a line about the level just won,
// and a claim button that gives a hint for a video, free on the first levels.
class ClaimPageUIManager final : public SceneSingleton<ClaimPageUIManager> {
 public:
  void Describe(Fields& fields) override;

  // Opens the page with the level's line.
  void SetClaimText(const std::string& levelClaimText);

  // No interstitial is showing any more: the way on appears.
  void ReturningFromInters();

  void ClaimClicked();
  void OnLevel1ClaimClicked();
  void NextButtonPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  Routine ShowOtherButtons();
  void SetClaimButton();
  void RewardedAdWatchedForClaim(RewardedAdType type);
  void TakeClaim();
  Routine PlaySkeletonRewardAnimation();

  Ref<SceneObject> settingsPanel;
  Ref<SceneObject> loadingProgress;  // The way to the map.
  Ref<Button> claimButton;
  Ref<Button> claimButtonForLevel1;
  Ref<SceneObject> nextButton;
  Ref<UiText> claimText;
  Ref<UiText> proggressText;
  Ref<UiImage> fillImage;
  Ref<SceneObject> brainImage;
  Ref<SceneObject> textBalloonImage;
  Ref<RectTransform> character;  // Walks along the bar, five units a step.
  Ref<SceneObject> brainImageUpPosition;
  Ref<SceneObject> brainImageDownPosition;
  Ref<SkeletonGraphic> skeletonForClaimReward;
  bool isClaimTaken = false;  // On this page.
};

}  // namespace morvane::game
