/*
 * Adds hint rewards to the player's stored count and requires content to supply one reward per
 * calendar day.
 */
#include "game/shell/rewards/reward_types.h"

#include "engine/core/math.h"
#include "game/level_play/state/player_prefs_manager.h"

namespace morvane::game {

void GrantReward(const SingleReward& reward) {
  if (reward.rewardType != RewardTypes::Hint) return;
  // The saturating sum stops at the integer limit, so a very large count cannot wrap round to a
  // negative one.
  PlayerPrefsManager::SetPlayerHintCount(
      SaturatingAdd(PlayerPrefsManager::PlayerHintCount(), reward.rewardCount));
}

void RewardsManager::Describe(Fields& fields) {
  fields.Required("hintRewardImage", hintRewardImage);
  fields.Required("dailyRewardsDatas", dailyRewardsDatas).Check([this] {
    return dailyRewardsDatas.size() == kDays ? "" : "needs one reward for each of the seven days";
  });
}

}  // namespace morvane::game
