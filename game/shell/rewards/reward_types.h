#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/graphics/image.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

enum class RewardTypes { Hint };

// One reward, as content writes it.
struct SingleReward {
  void Describe(Fields& fields) {
    fields.Optional("rewardType", rewardType);
    fields.Optional("rewardName", rewardName);
    fields.Optional("rewardCount", rewardCount).Check([this] {
      return rewardCount < 0 ? "cannot be negative" : "";
    });
  }

  RewardTypes rewardType = RewardTypes::Hint;
  std::string rewardName;
  int rewardCount = 0;
};

// What one day of the calendar gives.
struct DailyRewardData {
  void Describe(Fields& fields) {
    fields.Optional("rewardType", rewardType);
    fields.Optional("reward", reward);
  }

  RewardTypes rewardType = RewardTypes::Hint;
  SingleReward reward;
};

// Adds a reward to what the player owns.
void GrantReward(const SingleReward& reward);

// The rewards of the calendar's seven days, and the pictures that show a reward.
class RewardsManager final : public SceneSingleton<RewardsManager> {
 public:
  static constexpr int kDays = 7;

  void Describe(Fields& fields) override;

  const Image& GetRewardImage(RewardTypes /*type*/) const { return hintRewardImage; }

  Image hintRewardImage;
  std::vector<DailyRewardData> dailyRewardsDatas;
};

}  // namespace morvane::game
