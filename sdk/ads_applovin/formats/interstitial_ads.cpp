/*
 * Supplies what is particular to interstitials, while loading, showing and rotating are left to
 * the shared full-screen classes. The constants carry log lines and pointers to settings, and the
 * constructors pass them to the bases. BusinessInterstitialAd decides once, when it is built,
 * between a rotation over several ids and a single unit. InterstitialAd is a separate ad that is
 * given no id.
 */
#include "sdk/ads_applovin/formats/interstitial_ads.h"

namespace morvane::sdk::applovin {
namespace {

using Config = ApplovinMediationServiceConfig;
using enum LogLevel;

// The table holds pointers to members and not their values, so it can be constant although the
// settings are known only at run time.
constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::Interstitial,
    .label = "INTER",
    .settingsId = &Config::InterstitialID,
    .amazonEnabled = &Config::amazonInterstitialEnabled,
    .amazonSlotId = &Config::AmazonInterstitialId,
    .onlyDefaultUnitBids = true,
};

// These lines take no argument, so they read the same whether the rotation or the single unit is
// in use. The lines of the classes below it name the unit.
constexpr BusinessTexts kBusinessTexts{
    .selectMulti = {"[INTERBUSINESS] Select multi ad"},
    .selectDefault = {"[INTERBUSINESS] Select default ad"},
    .initialize = {"[INTERBUSINESS] Initialize current"},
    .load = {"[INTERBUSINESS] Load current"},
    .show = {"[INTERBUSINESS] Show current"},
    .loaded = {"[INTERBUSINESS] OnLoaded"},
    .failedToLoad = {"[INTERBUSINESS] OnFailedToLoad"},
    .block = {.deferred = {"[INTERBUSINESS] Load is blocked, will load once unblocked..."},
              .blocked = {"[INTERBUSINESS] Block loading"},
              .unblocked = {"[INTERBUSINESS] Unblock loading"},
              .resumed = {"[INTERBUSINESS] Load was requested while blocked, will load now..."}},
};

// The texts are filled by position, so a reworded line must keep its numbers: score takes the
// unit, its revenue, the time passed and the score, in that order. The timeout's name should stay
// different from those of other timeouts, such as the banner's, so that they are not taken for one
// another. Note that autoLoadAfterClose points into KestraneConfig, and the other settings into
// Config.
constexpr MultiTraits kMultiTraits{
    .useFirstAdTimeout = &Config::UseFirstInterstitialTimeout,
    .firstAdTimeout = &Config::FirstInterstitialTimeout,
    .forceSwitchEnabled = &Config::InterstitialForceSwitchEnabled,
    .forceSwitchInterval = &Config::InterstitialForceSwitchInterval,
    .autoLoadAfterClose = &KestraneConfig::autoLoadInterstitialAfterClose,
    .firstAdTimeoutContext = "FirstInterstitialTimeoutContext",
    .relayed = {"[MULTIINTERAD] {0}"},
    .alreadyInitialized = {"[MULTIINTERAD] Attempt to initialize already initialized ad instance"},
    .initialize = {"[MULTIINTERAD] Initialize interstitials"},
    .loadFirst = {"[MULTIINTERAD] Load request to {0} as first ad!"},
    .firstAdTimedOut = {"[MULTIINTERAD] First interstitial timeout. Continue..."},
    .continueAfterFirstAd = {"[MULTIINTERAD] Continue after first ad..."},
    .load = {"[MULTIINTERAD] Load request made to {0}"},
    .show = {"[MULTIINTERAD] Show request made to {0}"},
    .current = {"[MULTIINTERAD] Current Interstitial ad unit is {0}, ecpm: {1}"},
    .noCurrent = {"[MULTIINTERAD] No current Interstitial!"},
    .unit = {"[MULTIINTERAD] Interstitial {0}, ecpm: {1}"},
    .score = {"[MULTIINTERAD] {0} - rev: {1} - time passed: {2} - score: {3}"},
    .emptySelection = {"[MULTIINTERAD] Empty selection, skip"},
    .switchedAt = {"[MULTIINTERAD] {0} switched to at: {1}"},
    .switchedTo = {"[MULTIINTERAD] Current interstitial switched to \"{0}\""},
    .block = {.deferred = {"[MULTIINTERAD] Loading is blocked, will load once unblocked"},
              .blocked = {"[MULTIINTERAD] Block loading"},
              .unblocked = {"[MULTIINTERAD] Unblock loading"},
              .resumed = {"[MULTIINTERAD] Load was requested while blocked, loading now..."}},
};

// The prefix and the unit's id tell these lines from those of the rotation, which reports on the
// same units. A failure to load or display and an invalid id are logged as errors.
constexpr UnitTexts kUnitTexts{
    .attemptToInitialize = {"[UNITINTERSTITIALAD] Attempt to initialize ad: {0}", Info},
    .initializing = {"[UNITINTERSTITIALAD] Initializing ad: {0}", Info},
    .loadSkipped = {"[UNITINTERAD] IsLoading: {0}, IsLoaded: {1} {2}"},
    .invalidId = {"[UNITINTERAD] Interstitial ID is invalid", Error},
    .startingLoad = {"[UNITINTERAD] Starting load for {0}"},
    .show = {"[UNITINTERAD] Request interstitial show: {0}"},
    .loaded = {"[UNITINTERAD] OnInterstitialLoaded: {0}"},
    .loadFailed = {"[UNITINTERAD] OnInterstitialLoadFailed: {0}", Error},
    .clicked = {"[UNITINTERAD] OnInterstitialClicked: {0}"},
    .revenuePaid = {"[UNITINTERAD] OnInterstitialRevenuePaid: {0}"},
    .displayed = {"[UNITINTERAD] OnInterstitialDisplayed: {0}"},
    .displayFailed = {"[UNITINTERAD] OnInterstitialAdFailedToDisplay: {0}", Error},
    .hidden = {"[UNITINTERAD] OnInterstitialHidden: {0}"},
    .details = "[UNITINTERAD] {0}",
};

// Several units can be blocked in one go, so each line names its unit; without that the lines
// would be alike.
constexpr BlockTexts kUnitBlockTexts{
    .requested = {"[UNITINTERAD] Load requested for {0}"},
    .deferred = {"[UNITINTERAD] Load blocked for {0}"},
    .blocked = {"[UNITINTERAD] Block loading {0}"},
    .unblocked = {"[UNITINTERAD] Unblock loading {0}"},
};

// The first two lines need no id, as this ad stands alone, where those of the unit above must say
// which one is meant.
constexpr UnitTexts kSingleTexts{
    .attemptToInitialize = {"[INTERSTITIALAD] Attempt to initialize ad", Info},
    .initializing = {"[INTERSTITIALAD] Initializing ad", Info},
    .invalidId = {"Interstitial ID is invalid", Error},
    .show = {"Request interstitial show: {0}"},
    .loaded = {"OnInterstitialLoaded: {0}"},
    .loadFailed = {"OnInterstitialLoadFailed: {0}", Error},
    .clicked = {"OnInterstitialClicked: {0}"},
    .revenuePaid = {"OnInterstitialRevenuePaid: {0}"},
    .displayed = {"OnInterstitialDisplayed: {0}"},
    .displayFailed = {"OnInterstitialAdFailedToDisplay: {0}", Error},
    .hidden = {"OnInterstitialHidden: {0}"},
};

}  // namespace

BusinessInterstitialAd::BusinessInterstitialAd() : BusinessFullScreenAd(kBusinessTexts) {
  // Called in the body because Select belongs to the base, which must be built first. With the
  // setting on, the list of ids goes to MultiInterstitialAd; with it off, the one default id goes
  // to UnitInterstitialAd.
  Select<MultiInterstitialAd, UnitInterstitialAd>(Settings().UseInterstitialRevenueOptimization(),
                                                  Settings().InterstitialAdUnitIds(),
                                                  Settings().InterstitialID());
}

// The units are made before the base is built, since they are an argument to its constructor, so
// making them must not depend on this object.
MultiInterstitialAd::MultiInterstitialAd(const std::vector<std::string>& adUnitIds)
    : MultiFullScreenAd(kMultiTraits, MakeUnits<UnitInterstitialAd>(adUnitIds)) {}

UnitInterstitialAd::UnitInterstitialAd(const std::string& adUnitId)
    : BlockableUnit(kFormat, kUnitTexts, adUnitId, kUnitBlockTexts) {}

// Passes neither an id nor block texts, which leaves the settingsId in kFormat as the one source
// of an id named here.
InterstitialAd::InterstitialAd() : BlockableUnit(kFormat, kSingleTexts, std::nullopt) {}

}  // namespace morvane::sdk::applovin
