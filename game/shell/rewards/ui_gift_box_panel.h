#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/level_play/state/scene_singleton.h"
#include "game/shell/rewards/reward_types.h"

namespace morvane {
class Button;
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

class SingleGiftBox;

// Three closed boxes. The player opens one for free and the others with a video each; the better rewards are
// the rarer, and each comes out once. Nothing in the game opens it yet.
class UIGiftBoxPanel final : public MonoSingleton<UIGiftBoxPanel> {
 public:
  // With the box that has just been opened.
  static inline StaticEvent<const SingleGiftBox&> onGiftSelected;

  void Describe(Fields& fields) override;

  void ActivatePanel();
  void DeactivatePanel();

  // Shows the box's reward, gives it and takes it out of the draw. Nothing once all have been given.
  void GiftBoxSelected(SingleGiftBox& box);

  // The place in the list of rewards still to draw for a throw of the dice (0 to 99) at that pick.
  static int RewardIndexFor(int pick, int dice);

  Ref<SceneObject> bg;
  Ref<SceneObject> tapToContinueText;
  Ref<Button> continueButton;
  std::vector<Ref<SingleGiftBox>> giftBoxes;
  // From the least to the best.
  std::vector<SingleReward> rewards;
  Ref<UiImage> bestRewardTypeImage;
  Ref<UiText> bestRewardQuantity;
  int currentSelectedGiftCount = 0;
  Curve giftBoxDisplayEase;

 private:
  void InitializeGiftBoxes();
  Routine DisplayGiftBoxes(float interval);

  std::vector<SingleReward> remaining;
};

}  // namespace morvane::game
