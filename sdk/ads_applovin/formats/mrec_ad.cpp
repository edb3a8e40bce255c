/*
 * Sets up the MREC view: the constructor gives the shared view unit its format and texts, and
 * RequestView creates the view before it sets the custom data on it.
 */
#include "sdk/ads_applovin/formats/mrec_ad.h"

namespace morvane::sdk::applovin {
namespace {

// With amazonEnabled left null, TakesBids returns false for MREC.
constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::Mrec,
    .label = "MREC",
    .settingsId = &ApplovinMediationServiceConfig::MrecID,
};

constexpr UnitTexts kTexts{
    .invalidId = {"Mrec ID is invalid", LogLevel::Error},
    .loaded = {"OnMrecAdLoaded: {0}"},
    .loadFailed = {"OnMrecAdLoadFailed: {0}", LogLevel::Error},
    .clicked = {"OnMrecAdClicked: {0}"},
    .revenuePaid = {"OnMrecAdRevenuePaid: {0}"},
    .expanded = {"OnMrecAdExpanded: {0}"},
    .collapsed = {"OnMrecAdCollapsed: {0}"},
};

}  // namespace

// No id is passed, so AdUnitId asks MrecID each time.
MrecAd::MrecAd() : ViewUnit(kFormat, kMRecCalls, kTexts, std::nullopt) {}

void MrecAd::RequestView() {
  Max().CreateMRec(AdUnitId(), platform::MaxViewPosition::Centered);
  CallSdk(calls.setCustomData, CustomData());
}

}  // namespace morvane::sdk::applovin
