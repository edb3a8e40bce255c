/*
 * A gift box opens either by its collect button or by a rewarded video, and both ways meet in
 * CollectButtonPressed. Opening one box raises a shared event that each enabled box hears: the
 * others swap their collect button for the video button, while the opened one shows neither.
 * ResetBox must run before a box can be opened again.
 */
#include "game/shell/rewards/single_gift_box.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/shell/boot/morvane_root.h"
#include "game/shell/rewards/ui_gift_box_panel.h"
#include "sdk/ads/kestrane.h"

namespace morvane::game {

void SingleGiftBox::Describe(Fields& fields) {
  fields.Required("closedPart", closedPart);
  fields.Required("collectedPart", collectedPart);
  fields.Required("collectButton", collectButton);
  fields.Required("watchAdButton", watchAdButton);
  fields.Required("rewardImage", rewardImage);
  fields.Required("rewardAmountText", rewardAmountText);
  fields.Method("CollectButtonPressed", this, &SingleGiftBox::CollectButtonPressed);
  fields.Method("WatchAdForGiftBox", this, &SingleGiftBox::WatchAdForGiftBox);
}

void SingleGiftBox::OnEnable() {
  UIGiftBoxPanel::onGiftSelected.Add(this, &SingleGiftBox::GiftColected);
  AdsManager::onRewardedWatched.Add(this, &SingleGiftBox::RewardedVideoWatched);
}

void SingleGiftBox::OnDisable() {
  UIGiftBoxPanel::onGiftSelected.RemoveAll(this);
  AdsManager::onRewardedWatched.RemoveAll(this);
  // A box hidden while its video runs gives up its claim to the result.
  isWaitingForVideo = false;
}

void SingleGiftBox::ResetBox() {
  isCollected = isWaitingForVideo = false;
  closedPart->SetActive(true);
  collectedPart->SetActive(false);
  collectButton->SetActive(true);
  watchAdButton->SetActive(false);
}

void SingleGiftBox::ShowReward(const SingleReward& reward) {
  if (const auto manager = RewardsManager::Instance())
    rewardImage->image = manager->GetRewardImage(reward.rewardType);
  rewardAmountText->SetText(std::to_string(reward.rewardCount));
}

void SingleGiftBox::CollectButtonPressed() {
  if (isCollected) return;
  // Set before the event at the end, because this box hears it too and GiftColected would
  // otherwise show its video button.
  isCollected = true;
  isWaitingForVideo = false;
  closedPart->SetActive(false);
  collectedPart->SetActive(true);
  collectButton->SetActive(false);
  watchAdButton->SetActive(false);
  if (const auto panel = UIGiftBoxPanel::Instance()) panel->GiftBoxSelected(*this);
  UIGiftBoxPanel::onGiftSelected.Raise(*this);
}

void SingleGiftBox::GiftColected(const SingleGiftBox& /*opened*/) {
  collectButton->SetActive(false);
  watchAdButton->SetActive(!isCollected);
}

void SingleGiftBox::RewardedVideoWatched(RewardedAdType type) {
  // The video event reaches all enabled boxes, so the flag tells whether this one asked for it.
  if (type != RewardedAdType::GiftBox || !isWaitingForVideo) return;
  CollectButtonPressed();
}

void SingleGiftBox::WatchAdForGiftBox() {
  if (isCollected) return;
  const auto root = MorvaneRoot::Instance();
  // With ads switched off the box opens at once, without a video.
  if (root && !root->isAdsActive) {
    CollectButtonPressed();
    return;
  }
  sdk::RewardedVideoAd& video = sdk::Kestrane::RewardedVideo();
  if (!video.IsLoaded()) {
    Log::Info("There is no rewarded Ad to show. Loading...");
    // This press only starts the loading; the player has to press again once a video is there.
    video.Load();
    return;
  }
  Log::Info("Displaying Rewarded Ads");
  // Set before the video is shown, so that the flag is in place whenever the watched event
  // arrives.
  isWaitingForVideo = true;
  AdsManager::Instance()->ShowRewardedVideo(RewardedAdType::GiftBox);
}

}  // namespace morvane::game
