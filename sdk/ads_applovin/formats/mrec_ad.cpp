#include "sdk/ads_applovin/formats/mrec_ad.h"

namespace morvane::sdk::applovin {
namespace {

constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::Mrec,
    .label = "MREC",
    .settingsId = &ApplovinMediationServiceConfig::MrecID,
};

constexpr UnitTexts kTexts{
    .invalidId = {"Mrec ID is invalid", LogLevel::Error},
    .callback = {"OnMrecAd{1}: {0}"},
    .loadFailed = {"OnMrecAdLoadFailed: {0}", LogLevel::Error},
};

}  // namespace

MrecAd::MrecAd() : ViewUnit(kFormat, kTexts, std::nullopt) {}

void MrecAd::RequestView() {
  Max().CreateMRec(AdUnitId(), platform::MaxViewPosition::Centered);
  Max().SetViewCustomData(AdUnitId(), CustomData());
}

}  // namespace morvane::sdk::applovin
