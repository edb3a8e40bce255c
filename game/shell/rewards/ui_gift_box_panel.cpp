/*
 * Runs one round of the gift draw. ActivatePanel refills the list of rewards still to draw and
 * pops the closed boxes in one after another; GiftBoxSelected then draws for each opened box, and
 * DeactivatePanel hides the panel. The pick counter and the remaining list belong together:
 * InitializeGiftBoxes resets both, and each draw changes both. Continuing stays locked until a box
 * has been opened.
 */
#include "game/shell/rewards/ui_gift_box_panel.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/shell/rewards/single_gift_box.h"

namespace morvane::game {
namespace {

constexpr float kBoxInterval = 0.15f;
constexpr float kBoxScaleSeconds = 0.25f;
// An index, not a count, so the list needs at least three entries.
constexpr std::size_t kBestReward = 2;

}  // namespace

void UIGiftBoxPanel::Describe(Fields& fields) {
  fields.Required("bg", bg);
  fields.Required("tapToContinueText", tapToContinueText);
  fields.Required("continueButton", continueButton);
  fields.Required("giftBoxes", giftBoxes);
  fields.Required("rewards", rewards).Check([this] {
    return rewards.size() > kBestReward ? "" : "needs three rewards, the best last";
  });
  fields.Required("bestRewardTypeImage", bestRewardTypeImage);
  fields.Required("bestRewardQuantity", bestRewardQuantity);
  fields.Optional("giftBoxDisplayEase", giftBoxDisplayEase);
  fields.Method("ActivatePanel", this, &UIGiftBoxPanel::ActivatePanel);
  fields.Method("DeactivatePanel", this, &UIGiftBoxPanel::DeactivatePanel);
}

// The result counts within the shrunken list, not the full one. At pick 0 a throw of 95 gives 2,
// 60 gives 1 and 20 gives 0. If the best went first, 60 at pick 1 gives 1, the better of the two
// left.
int UIGiftBoxPanel::RewardIndexFor(int pick, int dice) {
  constexpr int kBestFrom = 90;
  constexpr int kMiddleFrom = 45;
  constexpr int kBetterOfTwoFrom = 50;
  if (pick == 0) return dice >= kBestFrom ? 2 : dice >= kMiddleFrom ? 1 : 0;
  if (pick == 1) return dice >= kBetterOfTwoFrom ? 1 : 0;
  return 0;
}

void UIGiftBoxPanel::ActivatePanel() {
  continueButton->SetInteractable(false);
  tapToContinueText->SetActive(false);
  bg->SetActive(true);
  InitializeGiftBoxes();
}

void UIGiftBoxPanel::InitializeGiftBoxes() {
  currentSelectedGiftCount = 0;
  remaining = rewards;
  for (const Ref<SingleGiftBox>& box : giftBoxes) {
    // A scale tween still running from an earlier opening would overwrite the zero scale.
    tween::Kill(box->Self());
    box->Self().SetLocalScale(Vec3(0, 0, 1));
    box->ResetBox();
  }
  if (rewards.size() > kBestReward) {
    const SingleReward& best = rewards[kBestReward];
    if (const auto manager = RewardsManager::Instance())
      bestRewardTypeImage->image = manager->GetRewardImage(best.rewardType);
    bestRewardQuantity->SetText(std::to_string(best.rewardCount));
  }
  StartRoutine(DisplayGiftBoxes(kBoxInterval));
}

Routine UIGiftBoxPanel::DisplayGiftBoxes(float interval) {
  for (const Ref<SingleGiftBox>& box : giftBoxes) {
    // The interval is shorter than the growth, so boxes overlap: the second starts at 0.15
    // seconds, while the first grows until 0.25.
    tween::Scale(box->Self(), 1, kBoxScaleSeconds)
        .Eased(giftBoxDisplayEase.keys.empty() ? Easing(Ease::OutBack) : Easing(giftBoxDisplayEase));
    co_await Seconds(interval);
  }
}

void UIGiftBoxPanel::GiftBoxSelected(SingleGiftBox& box) {
  continueButton->SetInteractable(true);
  tapToContinueText->SetActive(true);
  if (remaining.empty()) return;
  const int dice = Random::Range(0, 100);
  Log::Info("Dice throwed for gift box: {}", dice);
  // Capped at the last place left, so a shorter list is never overrun.
  const int index =
      std::min(RewardIndexFor(currentSelectedGiftCount, dice), static_cast<int>(remaining.size()) - 1);
  const SingleReward reward = remaining[index];
  box.ShowReward(reward);
  GrantReward(reward);
  remaining.erase(remaining.begin() + index);
  ++currentSelectedGiftCount;
}

void UIGiftBoxPanel::DeactivatePanel() {
  continueButton->SetInteractable(false);
  tapToContinueText->SetActive(false);
  bg->SetActive(false);
}

}  // namespace morvane::game
