#pragma once

#include "engine/scene/component.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/rewards/reward_types.h"

namespace morvane {
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

// One box of the gift panel: open for free while none has been opened, then for a video.
class SingleGiftBox final : public Component {
 public:
  void Describe(Fields& fields) override;

  void CollectButtonPressed();
  void WatchAdForGiftBox();

  // Closed again, with nothing in it.
  void ResetBox();
  void ShowReward(const SingleReward& reward);

  bool IsCollected() const { return isCollected; }

  Ref<SceneObject> closedPart;
  Ref<SceneObject> collectedPart;
  Ref<SceneObject> collectButton;
  Ref<SceneObject> watchAdButton;
  Ref<UiImage> rewardImage;
  Ref<UiText> rewardAmountText;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void GiftColected(const SingleGiftBox& opened);
  void RewardedVideoWatched(RewardedAdType type);

  bool isCollected = false;
  // This box asked for the video that is on show, and so it is the one that it opens.
  bool isWaitingForVideo = false;
};

}  // namespace morvane::game
