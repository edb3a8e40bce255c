#include "sdk/ads/kestrane_debugger.h"

#include <fmt/ranges.h>

#include <limits>

#include "sdk/ads/ad_texts.h"

namespace morvane::sdk {
namespace {

constexpr int kFirstPriority = std::numeric_limits<int>::min();

// Where the groups of rows begin within a section.
constexpr int kCapOffset = 9;
constexpr int kRecordOffset = 40;
constexpr int kThresholdOffset = 49;
constexpr int kButtonOffset = 60;

// The getter of a row that shows one member of a record, or nothing while there is no record.
template <class Record, class Member>
auto Showing(const Record& record, Member member) {
  return [&record, member] { return record ? fmt::to_string(std::invoke(member, *record)) : std::string(); };
}

auto Listing(const std::vector<int>& thresholds) {
  return [&thresholds] { return fmt::to_string(fmt::join(thresholds, ",")); };
}

}  // namespace

void KestraneDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  AddRequiredView(
      Kestrane::ServiceName(), [] { return Kestrane::Service() && Kestrane::Service()->Ready(); }, nullptr,
      kFirstPriority + 5);
  AddRequiredView("NoAds", Kestrane::NoAds, nullptr, kFirstPriority + 6);

  Capture(banner, Kestrane::Banner());
  Capture(interstitial, Kestrane::Interstitial());
  Capture(rewardedVideo, Kestrane::RewardedVideo());
  Capture(appOpen, Kestrane::AppOpen());
  Capture(mrec, Kestrane::Mrec());
}

void KestraneDebugger::InitializeOptionalParameters() {
  AddOptionalButton("OpenDebugMenu", Kestrane::OpenDebugMenu, 1);
  if (!Kestrane::FindConfig()) return;
  AddBannerRows();
  AddInterstitialRows();
  AddRewardedVideoRows();
  AddAppOpenRows();
  AddMrecRows();
  AddGeneralRows();
}

void KestraneDebugger::Capture(Section& section, IAd& ad) {
  ad.AdDataObtained.Add(this, [&section](const AdRecord& record) { section.dto = record; });
  ad.RevenueDataObtained.Add(
      this, [&section](const AdRecord&, const AdRevenueRecord& record) { section.revenueDto = record; });
}

void KestraneDebugger::AddBannerRows() {
  AddSetting("AutoLoadBannerAfterInit", &KestraneConfig::autoLoadBannerAfterInit, 101);
  AddSetting("AutoShowBannerAfterLoad", &KestraneConfig::autoShowBannerAfterLoad, 102);
  AddFacadeRows(banner, Kestrane::Banner(), 3, ModuleConfig().bannerRevenueEvents);
  AddViewButtons(banner, Kestrane::Banner());
}

void KestraneDebugger::AddInterstitialRows() {
  AddSetting("AutoLoadInterstitialAfterInit", &KestraneConfig::autoLoadInterstitialAfterInit, 201);
  AddSetting("AutoLoadInterstitialAfterClose", &KestraneConfig::autoLoadInterstitialAfterClose, 202);
  AddSetting("FirstInterstitialShowCap", &KestraneConfig::firstInterstitialShowCap, 203);
  AddSetting("InterstitialShowCap", &KestraneConfig::interstitialShowCap, 204);
  AddFacadeRows(interstitial, Kestrane::Interstitial(), 6, ModuleConfig().interstitialRevenueEvents);
  AddCapRows(interstitial, Kestrane::Interstitial());
}

void KestraneDebugger::AddRewardedVideoRows() {
  AddSetting("AutoLoadRewardedVideoAfterInit", &KestraneConfig::autoLoadRewardedVideoAfterInit, 301);
  AddSetting("AutoLoadRewardedVideoAfterClose", &KestraneConfig::autoLoadRewardedVideoAfterClose, 302);
  AddFacadeRows(rewardedVideo, Kestrane::RewardedVideo(), 3, ModuleConfig().rewardedVideoRevenueEvents);

  const auto show = [this] {
    Kestrane::RewardedVideo().Show([] { Kestrane::Logger().Info("Rewarded Video watched"); },
                                   [] { Kestrane::Logger().Info("Rewarded Video aborted"); }, testTag);
  };
  AddOptionalButton("RewardedVideoShow", show, 361);
}

void KestraneDebugger::AddAppOpenRows() {
  AddSetting("AutoLoadAppOpenAfterInit", &KestraneConfig::autoLoadAppOpenAfterInit, 402);
  AddSetting("AutoLoadAppOpenAfterClose", &KestraneConfig::autoLoadAppOpenAfterClose, 403);
  AddSetting("FirstAppOpenShowCap", &KestraneConfig::firstAppOpenShowCap, 404);
  AddSetting("AppOpenShowCap", &KestraneConfig::appOpenShowCap, 405);
  AddFacadeRows(appOpen, Kestrane::AppOpen(), 6, ModuleConfig().appOpenRevenueEvents);
  AddCapRows(appOpen, Kestrane::AppOpen());
}

void KestraneDebugger::AddMrecRows() {
  AddSetting("AutoLoadMrecAfterInit", &KestraneConfig::autoLoadMrecAfterInit, 501);
  AddFacadeRows(mrec, Kestrane::Mrec(), 3, ModuleConfig().mrecRevenueEvents);
  AddViewButtons(mrec, Kestrane::Mrec());
}

void KestraneDebugger::AddGeneralRows() {
  AddOptionalView(
      "TestTag", [this] { return testTag; }, [this](std::string tag) { testTag = std::move(tag); }, 600);
  AddOptionalButton("ClearTestTag", [this] { testTag.clear(); }, 601);
  AddOptionalView("FirstSession", [] { return Kestrane::FirstSession.Get(); }, nullptr, 602);
  AddSetting("CumulativeEcpmEvents", &KestraneConfig::cumulativeEcpmEvents, 608);
  AddSetting("MaxEcpmThreshold", &KestraneConfig::maxEcpmThreshold, 609);
  AddSetting("SendEcpmEventsToAdjust", &KestraneConfig::sendEcpmEventsToAdjust, 611);
  AddSetting("SendAdRevenueEventsToAdjust", &KestraneConfig::sendAdRevenueEventsToAdjust, 612);
  AddSetting("SendEcpmEventsToFirebase", &KestraneConfig::sendEcpmEventsToFirebase, 613);
  AddSetting("SendAdRevenueEventsToFirebase", &KestraneConfig::sendAdRevenueEventsToFirebase, 614);
  AddSetting("OpenMediationDebuggerOnTestDevices", &KestraneConfig::openMediationDebuggerOnTestDevices, 617);
}

template <class Facade>
void KestraneDebugger::AddFacadeRows(const Section& section, Facade& ad, int stateOffset,
                                     const RevenueEvents& events) {
  AddOptionalView(
      section.settingsPrefix + "RetryAttempt", [&ad] { return ad.RetryAttempt(); }, nullptr,
      section.priority);

  int priority = section.priority + stateOffset;
  AddOptionalView(section.prefix + "IsLoading", [&ad] { return ad.IsLoading(); }, nullptr, priority++);
  AddOptionalView(section.prefix + "IsLoaded", [&ad] { return ad.IsLoaded(); }, nullptr, priority++);
  AddOptionalView(section.prefix + "IsShowing", [&ad] { return ad.IsShowing(); }, nullptr, priority);
  AddRecordRows(section);

  priority = section.priority + kThresholdOffset;
  AddOptionalView(section.settingsPrefix + "EcpmEventThresholds", Listing(events.ecpmThresholds), nullptr,
                  priority++);
  AddOptionalView(section.settingsPrefix + "CumulativeRevenueEventThresholds",
                  Listing(events.cumulativeRevenueThresholds), nullptr, priority);
  AddOptionalButton(section.prefix + "Load", [&ad] { ad.Load(); }, section.priority + kButtonOffset);
}

void KestraneDebugger::AddRecordRows(const Section& section) {
  int priority = section.priority + kRecordOffset;
  const auto add = [&](const char* name, auto get) {
    AddOptionalView(section.prefix + name, get, nullptr, priority++);
  };
  add("Source", Showing(section.dto, &AdDTO::source));
  add("Revenue", Showing(section.revenueDto, &AdRevenueDTO::Revenue));
  add("LoadingDuration", Showing(section.dto, &AdDTO::LoadingDuration));
  add("WaterfallLatency", Showing(section.dto, &AdDTO::waterfallLatency));
  add("Id", Showing(section.dto, &AdDTO::id));
  add("Tag", Showing(section.dto, &AdDTO::tag));
  add("CreativeId", Showing(section.dto, &AdDTO::creativeId));
  add("Ecpm", Showing(section.revenueDto, &AdRevenueDTO::Ecpm));
  add("EcpmInDollar", Showing(section.revenueDto, &AdRevenueDTO::EcpmInDollar));
}

void KestraneDebugger::AddCapRows(const Section& section, CappedFacade& ad) {
  int priority = section.priority + kCapOffset;
  AddOptionalView(section.prefix + "IsCapped", [&ad] { return ad.IsCapped(); }, nullptr, priority++);
  AddOptionalView(
      section.prefix + "Cooldown", [&ad] { return static_cast<float>(std::max(ad.Cooldown(), 0.0)); },
      nullptr, priority++);
  AddOptionalView(
      section.prefix + "NextShowTime", [&ad] { return DateTimeText(ad.NextShowTime()); }, nullptr, priority);
  AddShowButton(section, ad);
}

void KestraneDebugger::AddViewButtons(const Section& section, PartialScreenFacade& ad) {
  AddShowButton(section, ad);
  AddOptionalButton(section.prefix + "Hide", [&ad] { ad.Hide(); }, section.priority + kButtonOffset + 2);
  AddOptionalButton(
      section.prefix + "Destroy", [&ad] { ad.Destroy(); }, section.priority + kButtonOffset + 3);
}

void KestraneDebugger::AddShowButton(const Section& section, IAd& ad) {
  AddOptionalButton(
      section.prefix + "Show", [this, &ad] { ad.Show(testTag); }, section.priority + kButtonOffset + 1);
}

template <class T>
void KestraneDebugger::AddSetting(std::string name, T KestraneConfig::* setting, int priority) {
  AddOptionalView(std::move(name), [setting] { return ModuleConfig().*setting; }, nullptr, priority);
}

}  // namespace morvane::sdk
