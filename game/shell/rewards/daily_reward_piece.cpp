/*
 * A tile holds its reward and day number, handed over by the manager, and switches between three
 * images of which the state methods leave one active. Taking the day, with or without its reward,
 * ends in the same place: the taken look and the stored day.
 */
#include "game/shell/rewards/daily_reward_piece.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/shell/rewards/daily_reward_days.h"

namespace morvane::game {

void DailyRewardPiece::Describe(Fields& fields) {
  fields.Optional("amountText", amountText);
  fields.Required("ImageBeforeCollect", ImageBeforeCollect);
  fields.Required("ImageCanCollect", ImageCanCollect);
  fields.Required("ImageAfterCollect", ImageAfterCollect);
}

void DailyRewardPiece::Start() {
  // The amount stays hidden until SetAlreadyTaken shows it.
  if (amountText) amountText->Self().SetActive(false);
}

void DailyRewardPiece::SetDailyRewardData(const DailyRewardData& data, int dayIndex) {
  dailyRewardData = data;
  day = dayIndex;
  if (!amountText) return;
  dayRewardAmount = data.reward.rewardCount;
  amountText->SetText(std::to_string(dayRewardAmount));
}

void DailyRewardPiece::SetReceivable(bool rewarded, const Ref<SceneObject>& adsIconObject) {
  ImageBeforeCollect->SetActive(false);
  ImageAfterCollect->SetActive(false);
  ImageCanCollect->SetActive(true);
  isRewarded = rewarded;
  if (rewarded) SetAdsIcon(adsIconObject);
}

void DailyRewardPiece::SetAdsIcon(const Ref<SceneObject>& adsIconObject) const {
  if (!adsIconObject) return;
  // The icon moves to this tile from wherever it was; the parent comes first because the anchored
  // position is relative to it.
  adsIconObject->SetParent(&Self(), /*keepWorldPlace=*/false);
  if (const auto rect = adsIconObject->Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
  adsIconObject->SetActive(true);
}

void DailyRewardPiece::SetAlreadyTaken() const {
  ImageBeforeCollect->SetActive(false);
  ImageCanCollect->SetActive(false);
  ImageAfterCollect->SetActive(true);
  if (amountText) amountText->Self().SetActive(true);
}

void DailyRewardPiece::GiveReward() const {
  if (dailyRewardData.rewardType == RewardTypes::Hint) GrantReward(dailyRewardData.reward);
  // The day is marked as taken whatever the reward type, so the calendar can move on.
  CancelWithoutReward();
}

void DailyRewardPiece::CancelWithoutReward() const {
  SetAlreadyTaken();
  // Storing day 3 here makes day 4 the next one CheckDate offers.
  DailyRewardDays::SetLastTaken(day);
}

}  // namespace morvane::game
