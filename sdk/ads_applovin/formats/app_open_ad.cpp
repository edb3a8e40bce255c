/*
 * Sets up the app-open format for the shared full-screen unit, with its settings id, its log lines
 * and one change to the data it reports.
 */
#include "sdk/ads_applovin/formats/app_open_ad.h"

namespace morvane::sdk::applovin {
namespace {

// Names no Amazon setting or slot, unlike the formats that can take bids.
constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::AppOpen,
    .label = "APPOPEN",
    .settingsId = &ApplovinMediationServiceConfig::AppOpenID,
};

constexpr UnitTexts kTexts{
    .invalidId = {"App Open ID is invalid", LogLevel::Error},
    .loaded = {"OnAppOpenAdLoaded: {0}"},
    .loadFailed = {"OnAppOpenAdLoadFailed: {0}", LogLevel::Error},
    .clicked = {"OnAppOpenAdClicked: {0}"},
    .revenuePaid = {"OnAppOpenAdRevenuePaid: {0}"},
    .displayed = {"OnAppOpenAdDisplayed: {0}"},
    .displayFailed = {"OnAppOpenAdFailedToDisplay: {0}", LogLevel::Error},
    .hidden = {"OnAppOpenAdHidden: {0}"},
};

}  // namespace

AppOpenAd::AppOpenAd() : FullScreenUnit(kFormat, kTexts, std::nullopt) {}

void AppOpenAd::FillData(AdDTO& ad, const platform::MaxAdInfo& info) const {
  // The base must fill the record first, or it could put back the placement that is cleared below.
  FullScreenUnit::FillData(ad, info);
  ad.networkPlacement.clear();  // The reports of this format go without it.
}

}  // namespace morvane::sdk::applovin
