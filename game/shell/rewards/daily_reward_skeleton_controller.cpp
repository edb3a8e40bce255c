/*
 * Runs the gift box animation as a chain started by OnEnable: the clip plays once, and its named
 * events trigger the moves, the amount text and finally the reward. The day's tile is looked up
 * through the manager at each step that needs it, so the manager must have set its receivable day
 * before the box is shown. The last event hands over the reward and closes the panel.
 */
#include "game/shell/rewards/daily_reward_skeleton_controller.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_text.h"
#include "game/shell/rewards/daily_rewards_manager.h"

namespace morvane::game {
namespace {

constexpr float kTextScaleSeconds = 0.1f;
constexpr float kToCenterSeconds = 0.2f;
constexpr float kToBottomSeconds = 0.5f;
constexpr float kAmountDelay = 3;
constexpr float kAmountScaleAtBottom = 0.5f;

}  // namespace

void DailyRewardSkeletonController::Describe(Fields& fields) {
  fields.Required("giftBoxSkeletonGraphic", giftBoxSkeletonGraphic);
  fields.Required("dailyRewardsManager", dailyRewardsManager);
  fields.Required("panelMiddlePlace", panelMiddlePlace);
  fields.Required("hintPlace", hintPlace);
  fields.Required("rewardAmountTextOnSkeleton", rewardAmountTextOnSkeleton);
  fields.Animation("startAnimName", startAnimName, giftBoxSkeletonGraphic);
  fields.AnimationEvent("giftBoxGoCenterStart", giftBoxGoCenterStart, giftBoxSkeletonGraphic);
  fields.AnimationEvent("giftBoxGoCenterStop", giftBoxGoCenterStop, giftBoxSkeletonGraphic);
  fields.AnimationEvent("giftBoxGoBottomStart", giftBoxGoBottomStart, giftBoxSkeletonGraphic);
  fields.AnimationEvent("giftBoxGoBottomStop", giftBoxGoBottomStop, giftBoxSkeletonGraphic);
}

void DailyRewardSkeletonController::OnEnable() {
  given = false;
  if (giftBoxSkeletonGraphic) {
    // The box is held still until it sits on the day's tile, and the listener is added before the
    // clip starts, so that events at its very beginning are heard too.
    giftBoxSkeletonGraphic->frozen = true;
    giftBoxSkeletonGraphic->State().onEvent.Add(this,
                                                &DailyRewardSkeletonController::HandleAnimationStateEvent);
    if (const auto piece = dailyRewardsManager->ReceivablePiece())
      Self().SetPosition(piece->Self().Position());
    giftBoxSkeletonGraphic->frozen = false;
    giftBoxSkeletonGraphic->State().SetAnimation(0, startAnimName, false);
  }
  SceneObject& amount = rewardAmountTextOnSkeleton->Self();
  amount.SetActive(false);
  // The previous showing shrank the text to 0.5. A tween still running towards that size must be
  // killed, or it would work against the return to 1.
  tween::Kill(amount);
  tween::Scale(amount, 1, kTextScaleSeconds);
}

void DailyRewardSkeletonController::OnDisable() {
  if (giftBoxSkeletonGraphic) giftBoxSkeletonGraphic->State().onEvent.RemoveAll(this);
  // A move left running would pull the box away from the tile where the next OnEnable puts it.
  tween::Kill(Self());
}

void DailyRewardSkeletonController::HandleAnimationStateEvent(const TrackEntry& /*entry*/,
                                                              const EventDefinition& event) {
  if (event.name == giftBoxGoCenterStart) {
    tween::Move(Self(), panelMiddlePlace->Position(), kToCenterSeconds).Eased(Ease::OutCubic);
  } else if (event.name == giftBoxGoCenterStop) {
    StartRoutine(ShowRewardAmount());
  } else if (event.name == giftBoxGoBottomStart) {
    tween::Move(Self(), hintPlace->Position(), kToBottomSeconds).Eased(Ease::OutCubic);
    tween::Scale(rewardAmountTextOnSkeleton->Self(), kAmountScaleAtBottom, kToBottomSeconds);
  } else if (event.name == giftBoxGoBottomStop) {
    GiveReward();
  }
}

Routine DailyRewardSkeletonController::ShowRewardAmount() {
  // The wait begins when the box has reached the middle, and the text is filled in before it
  // becomes visible.
  co_await Seconds(kAmountDelay);
  if (const auto piece = dailyRewardsManager->ReceivablePiece())
    rewardAmountTextOnSkeleton->SetText(std::to_string(piece->dayRewardAmount));
  rewardAmountTextOnSkeleton->Self().SetActive(true);
}

void DailyRewardSkeletonController::GiveReward() {
  if (given) return;
  // Set before the calls below, so a repeated event cannot grant the reward twice.
  given = true;
  if (const auto piece = dailyRewardsManager->ReceivablePiece()) piece->GiveReward();
  // The piece has already marked its day as taken, so the panel is closed without the cancelling
  // step of the close button.
  dailyRewardsManager->ClosePanel(/*closeButtonClicked=*/false);
}

}  // namespace morvane::game
