#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace morvane {
struct EventDefinition;
class SkeletonGraphic;
class TrackEntry;
class UiText;
}  // namespace morvane

namespace morvane::game {

class DailyRewardsManager;

// The gift box of a collect. It opens on the day's tile, comes to the middle to show what is in it, and goes
// down to the hint button, where the reward is given and the panel closes. Its clip's events pace all that.
class DailyRewardSkeletonController final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SkeletonGraphic> giftBoxSkeletonGraphic;
  Ref<DailyRewardsManager> dailyRewardsManager;
  Ref<SceneObject> panelMiddlePlace;
  Ref<SceneObject> hintPlace;
  Ref<UiText> rewardAmountTextOnSkeleton;
  std::string startAnimName = "giftBox-opening";
  std::string giftBoxGoCenterStart = "giftBoxGoCenterStart";
  std::string giftBoxGoCenterStop = "giftBoxGoCenterStop";
  std::string giftBoxGoBottomStart = "giftBoxGoBottomStart";
  std::string giftBoxGoBottomStop = "giftBoxGoBottomStop";

 private:
  void OnEnable() override;
  void OnDisable() override;

  void HandleAnimationStateEvent(const TrackEntry& entry, const EventDefinition& event);
  Routine ShowRewardAmount();
  void GiveReward();

  // The box gives once for each time it is shown.
  bool given = false;
};

}  // namespace morvane::game
