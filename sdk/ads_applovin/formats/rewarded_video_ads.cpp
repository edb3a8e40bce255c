#include "sdk/ads_applovin/formats/rewarded_video_ads.h"

namespace morvane::sdk::applovin {
namespace {

using Config = ApplovinMediationServiceConfig;
using enum LogLevel;

constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::Rewarded,
    .label = "REWARDED",
    .settingsId = &Config::RewardedVideoID,
    .amazonEnabled = &Config::amazonRewardedVideoEnabled,
    .amazonSlotId = &Config::AmazonRewardedVideoId,
};

constexpr BusinessTexts kBusinessTexts{
    .initialize = {"[REWARDEDBUSINESS] Init request for ad UnitRewardedVideoAd"},
    .load = {"[REWARDEDBUSINESS] Load request for ad UnitRewardedVideoAd"},
    .show = {"[REWARDEDBUSINESS] Show request for ad UnitRewardedVideoAd"},
    .block =
        {.blocked =
             {"[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when unblocked"},
         .unblocked = {"[REWARDEDBUSINESS] Loading is no longer blocked!"},
         .resumed = {"[REWARDEDBUSINESS] Load was requested while blocked, load now..."}},
};

constexpr MultiTraits kMultiTraits{
    .settings = &Config::RewardedVideo,
    .autoLoadAfterClose = &KestraneConfig::autoLoadRewardedVideoAfterClose,
    .firstAdTimeoutContext = "FirstRewardedVideoTimeoutContext",
    .prefix = "[MULTIREWARDEDAD]",
    .title = "Rewarded Video",
    .noun = "rewarded video",
    .initialize = {"[MULTIREWARDEDAD] Initialize rewarded ads"},
};

constexpr UnitTexts TextsWith(std::string_view attemptToInitialize, std::string_view initializing) {
  return {.attemptToInitialize = {attemptToInitialize, Info},
          .initializing = {initializing, Info},
          .invalidId = {"Rewarded Video ID is invalid", Error},
          .callback = {"OnRewardedAd{1}: {0}"},
          .loadFailed = {"OnRewardedAdLoadFailed: {0}", Error},
          .displayFailed = {"OnRewardedAdFailedToDisplay: {0}", Error}};
}

constexpr UnitTexts kUnitTexts =
    TextsWith("[UNITREWARDEDAD] Attempt to initialize ad: {0}", "[UNITREWARDEDAD] Initializing ad: {0}");
constexpr UnitTexts kSingleTexts =
    TextsWith("[REWARDEDAD] Attempt to initialize ad", "[REWARDEDAD] Initializing ad");

}  // namespace

BusinessRewardedVideoAd::BusinessRewardedVideoAd() : BusinessFullScreenAd(kBusinessTexts) {
  Select<MultiRewardedVideoAd, UnitRewardedVideoAd>(Settings().RewardedVideo());
}

MultiRewardedVideoAd::MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(kMultiTraits, MakeUnits<UnitRewardedVideoAd>(adUnitIds)) {}

UnitRewardedVideoAd::UnitRewardedVideoAd(const std::string& adUnitId)
    : BlockableUnit(kFormat, kUnitTexts, adUnitId) {}

RewardedVideoAd::RewardedVideoAd() : BlockableUnit(kFormat, kSingleTexts, std::nullopt) {}

}  // namespace morvane::sdk::applovin
