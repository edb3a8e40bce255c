/*
 * Supplies what is particular to rewarded video, namely setting pointers and log texts, to the
 * shared full-screen classes, which do the loading, ranking and showing. The business ad picks
 * either the ranked units or one default unit when it is constructed, and passes requests on to
 * it. The setting pointers are resolved when shared code uses them, not when these constants are
 * built.
 */
#include "sdk/ads_applovin/formats/rewarded_video_ads.h"

namespace morvane::sdk::applovin {
namespace {

using Config = ApplovinMediationServiceConfig;
using enum LogLevel;

// Shared code compares maxFormat with Rewarded when an ad is hidden, and only then does the reward
// decide what Closed reports. onlyDefaultUnitBids stays false, so each ranked unit may ask for a
// bid, all with the same AmazonRewardedVideoId.
constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::Rewarded,
    .label = "REWARDED",
    .settingsId = &Config::RewardedVideoID,
    .amazonEnabled = &Config::amazonRewardedVideoEnabled,
    .amazonSlotId = &Config::AmazonRewardedVideoId,
};

// The block's requested and deferred lines are left empty, so a load that is held back writes
// nothing until the block is lifted.
constexpr BusinessTexts kBusinessTexts{
    .initialize = {"[REWARDEDBUSINESS] Init request for ad {0}"},
    .load = {"[REWARDEDBUSINESS] Load request for ad {0}"},
    .show = {"[REWARDEDBUSINESS] Show request for ad {0}"},
    .block =
        {.blocked =
             {"[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when unblocked"},
         .unblocked = {"[REWARDEDBUSINESS] Loading is no longer blocked!"},
         .resumed = {"[REWARDEDBUSINESS] Load was requested while blocked, load now..."}},
};

// autoLoadAfterClose points into KestraneConfig, while the other settings belong to the service's
// own config. Texts left out here, such as loadFirst, load and show, stay empty and are not
// written.
constexpr MultiTraits kMultiTraits{
    .useFirstAdTimeout = &Config::UseFirstRewardedVideoTimeout,
    .firstAdTimeout = &Config::FirstRewardedVideoTimeout,
    .forceSwitchEnabled = &Config::RewardedVideoForceSwitchEnabled,
    .forceSwitchInterval = &Config::RewardedVideoForceSwitchInterval,
    .autoLoadAfterClose = &KestraneConfig::autoLoadRewardedVideoAfterClose,
    .firstAdTimeoutContext = "FirstRewardedVideoTimeoutContext",
    .relayed = {"[MULTIREWARDEDAD] {0}"},
    .alreadyInitialized = {"[MULTIREWARDEDAD] Attempt to initialize already initialized ad instance"},
    .initialize = {"[MULTIREWARDEDAD] Initialize rewarded ads"},
    .firstAdTimedOut = {"[MULTIREWARDEDAD] First rewarded video timeout. Continue..."},
    .continueAfterFirstAd = {"[MULTIREWARDEDAD] Continue after first ad..."},
    .current = {"[MULTIREWARDEDAD] Current Rewarded Video ad unit is {0}, ecpm: {1}"},
    .noCurrent = {"[MULTIREWARDEDAD] No current Rewarded Video!"},
    .unit = {"[MULTIREWARDEDAD] Rewarded Video {0}, ecpm: {1}"},
    .score = {"[MULTIREWARDEDAD] {0} - rev: {1} - time passed: {2} - score: {3}"},
    .emptySelection = {"[MULTIREWARDEDAD] Empty selection, skip"},
    .switchedAt = {"[MULTIREWARDEDAD] {0} switched to at: {1}"},
    .switchedTo = {"[MULTIREWARDEDAD] Current rewarded video switched to \"{0}\""},
};

// The views are stored, not copied as text, so both arguments must outlive the result; string
// literals do.
constexpr UnitTexts TextsWith(std::string_view attemptToInitialize, std::string_view initializing) {
  return {.attemptToInitialize = {attemptToInitialize, Info},
          .initializing = {initializing, Info},
          .invalidId = {"Rewarded Video ID is invalid", Error},
          .loaded = {"OnRewardedAdLoaded: {0}"},
          .loadFailed = {"OnRewardedAdLoadFailed: {0}", Error},
          .clicked = {"OnRewardedAdClicked: {0}"},
          .revenuePaid = {"OnRewardedAdRevenuePaid: {0}"},
          .displayed = {"OnRewardedAdDisplayed: {0}"},
          .displayFailed = {"OnRewardedAdFailedToDisplay: {0}", Error},
          .receivedReward = {"OnRewardedAdReceivedReward: {0}"},
          .hidden = {"OnRewardedAdHidden: {0}"}};
}

constexpr UnitTexts kUnitTexts =
    TextsWith("[UNITREWARDEDAD] Attempt to initialize ad: {0}", "[UNITREWARDEDAD] Initializing ad: {0}");
constexpr UnitTexts kSingleTexts =
    TextsWith("[REWARDEDAD] Attempt to initialize ad", "[REWARDEDAD] Initializing ad");

}  // namespace

// The settings are read once, here. With optimization on and the ids "a" and "b", two ranked units
// are made and RewardedVideoID goes unused; with it off, only RewardedVideoID gets a unit.
BusinessRewardedVideoAd::BusinessRewardedVideoAd() : BusinessFullScreenAd(kBusinessTexts) {
  Select<MultiRewardedVideoAd, UnitRewardedVideoAd>(Settings().UseRewardedVideoRevenueOptimization(),
                                                    Settings().RewardedVideoAdUnitIds(),
                                                    Settings().RewardedVideoID());
}

MultiRewardedVideoAd::MultiRewardedVideoAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(kMultiTraits, MakeUnits<UnitRewardedVideoAd>(adUnitIds)) {}

// An empty adUnitId still counts as the unit's own id: Enabled is then false, and each load ends
// with the invalidId line.
UnitRewardedVideoAd::UnitRewardedVideoAd(const std::string& adUnitId)
    : BlockableUnit(kFormat, kUnitTexts, adUnitId) {}

// Without an id of its own, the unit follows RewardedVideoID even if that changes later.
RewardedVideoAd::RewardedVideoAd() : BlockableUnit(kFormat, kSingleTexts, std::nullopt) {}

}  // namespace morvane::sdk::applovin
