#include "game/shell/rewards/reward_types.h"

#include <limits>

#include "game/level_play/state/player_prefs_manager.h"

namespace morvane::game {

void GrantReward(const SingleReward& reward) {
  if (reward.rewardType != RewardTypes::Hint) return;
  const int owned = PlayerPrefsManager::PlayerHintCount();
  const int room = std::numeric_limits<int>::max() - owned;
  PlayerPrefsManager::SetPlayerHintCount(owned + std::min(reward.rewardCount, room));
}

void RewardsManager::Describe(Fields& fields) {
  fields.Required("hintRewardImage", hintRewardImage);
  fields.Required("dailyRewardsDatas", dailyRewardsDatas).Check([this] {
    return dailyRewardsDatas.size() == kDays ? "" : "needs one reward for each of the seven days";
  });
}

}  // namespace morvane::game
