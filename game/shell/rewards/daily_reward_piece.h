#pragma once

#include "engine/scene/component.h"
#include "game/shell/rewards/reward_types.h"

namespace morvane {
class UiText;
}

namespace morvane::game {

// One day of the reward calendar, in one of three looks: to come, to collect now, or taken.
class DailyRewardPiece final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetDailyRewardData(const DailyRewardData& data, int dayIndex);
  void SetReceivable(bool rewarded, const Ref<SceneObject>& adsIconObject);
  void SetAdsIcon(const Ref<SceneObject>& adsIconObject) const;
  void SetAlreadyTaken() const;
  void SetDailyRewardPanel(const Ref<SceneObject>& panel) { dailyRewardsPanel = panel; }

  // Both mark the day as the last one taken.
  void GiveReward() const;
  void CancelWithoutReward() const;

  Ref<UiText> amountText;
  Ref<SceneObject> ImageBeforeCollect;
  Ref<SceneObject> ImageCanCollect;
  Ref<SceneObject> ImageAfterCollect;
  int dayRewardAmount = 0;
  DailyRewardData dailyRewardData;
  int day = 0;
  bool isRewarded = false;
  Ref<SceneObject> dailyRewardsPanel;

 private:
  void Start() override;
};

}  // namespace morvane::game
