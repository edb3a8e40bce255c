#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

enum class AdTypeForEvent { Banner, Inter, RewardedHint, RewardedDouble, RewardedSpecial, RewardedReplay };
enum class AdEventTypeForEvents { Request, Show, Complete };

// The level events that may go to Adjust.
class ActiveAdjustEventsList final : public Asset {
 public:
  void Describe(Fields& fields) override { fields.Optional("eventsList", eventsList); }

  std::vector<std::string> eventsList;
};

// The game's one sender of analytics events. They are about the level on show, and stop for good once the
// game has been completed.
class AnalyticsManager final : public SceneSingleton<AnalyticsManager> {
 public:
  // The level types.
  static constexpr const char* kNormal = "Normal";
  static constexpr const char* kSpecialLevel = "SpecialLevel";

  void Describe(Fields& fields) override;

  void SendFirebaseLevelShow(const std::string& levelType) const;
  void SendFirebaseLevelComplete(const std::string& levelType) const;
  void SendFirebaseHintUse() const { SendFirebaseCustomEvents("HintUse"); }
  void SendFirebaseClaimNextClicked() const { SendFirebaseCustomEvents("ClaimNext"); }
  void SendFirebaseCustomEvents(const std::string& eventName) const;

  // About the level that is to be played next, so it needs none on show.
  void SendFirebaseMapPlayClicked() const;

  // For normal levels only.
  void SendAdjustLevelShow() const;
  void SendAdjustLevelComplete() const;

  // Not on the two levels that teach the hints.
  void SendAdjustHintUsed() const;

  // Marks a step of an ad's funnel. No step has an event name, so nothing goes out.
  void SendAdjustAdsEvents(AdTypeForEvent /*adType*/, AdEventTypeForEvents /*step*/) const {}

 private:
  void Awake() override;

  void SendToAdjust(const std::string& eventName) const;

  Ref<ActiveAdjustEventsList> activeAdjustEventsList;
};

}  // namespace morvane::game
