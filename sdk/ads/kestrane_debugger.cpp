/*
 * Fills the debug console with rows and buttons for five ad formats and some general settings.
 * InitializeRequiredParameters subscribes to the events of each facade, and Capture keeps the
 * latest records in that format's Section. The optional rows are built from the same sections:
 * their getters hold references and read the current state, record or setting when called. A row's
 * place is the base priority of its section plus a fixed offset, so the offsets must not overlap.
 * The show buttons share one test tag, which is edited among the general rows.
 */
#include "sdk/ads/kestrane_debugger.h"

#include <fmt/ranges.h>

#include <limits>

#include "sdk/ads/ad_texts.h"

namespace morvane::sdk {
namespace {

// This is the lowest int, so offsets may only be added to it; subtracting would overflow.
constexpr int kFirstPriority = std::numeric_limits<int>::min();

// Where the groups of rows begin within a section.
constexpr int kCapOffset = 9;
// Nine record rows follow from here, at offsets 40 to 48, which leaves no gap before the
// thresholds at 49. Another record row means moving kThresholdOffset.
constexpr int kRecordOffset = 40;
// Two rows, at offsets 49 and 50.
constexpr int kThresholdOffset = 49;
// Load takes 60, show 61, hide 62 and destroy 63. In the banner section, which starts at 100,
// these are 160 to 163.
constexpr int kButtonOffset = 60;

// The getter of a row that shows one member of a record, or nothing while there is no record.
template <class Record, class Member>
auto Showing(const Record& record, Member member) {
  // The record is held by reference, so it must outlive the row, and a record captured later shows
  // up without adding the row again. It is tested before it is dereferenced. std::invoke accepts
  // both data members, such as source, and member functions, such as LoadingDuration, so one
  // helper serves both kinds.
  return [&record, member] { return record ? fmt::to_string(std::invoke(member, *record)) : std::string(); };
}

// Joins the list whenever the row is read, so 100, 500 and 1000 give "100,500,1000" and an empty
// list gives an empty text. The vector is held by reference and must outlive the row.
auto Listing(const std::vector<int>& thresholds) {
  return [&thresholds] { return fmt::to_string(fmt::join(thresholds, ",")); };
}

}  // namespace

// The three cap names stay empty, and AddBannerRows accordingly never calls AddCapRows. Using a
// helper whose names are not set here would add rows without a name.
const FormatRowNames KestraneDebugger::kBannerRows{
    .retryAttempt = "BannerRetryAttempt",
    .isLoading = "BannerIsLoading",
    .isLoaded = "BannerIsLoaded",
    .isShowing = "BannerIsShowing",
    .source = "BannerSource",
    .revenue = "BannerRevenue",
    .loadingDuration = "BannerLoadingDuration",
    .waterfallLatency = "BannerWaterfallLatency",
    .id = "BannerId",
    .tag = "BannerTag",
    .creativeId = "BannerCreativeId",
    .ecpm = "BannerEcpm",
    .ecpmInDollar = "BannerEcpmInDollar",
    .ecpmEventThresholds = "BannerEcpmEventThresholds",
    .cumulativeRevenueEventThresholds = "BannerCumulativeRevenueEventThresholds",
    .load = "BannerLoad",
    .show = "BannerShow",
    .hide = "BannerHide",
    .destroy = "BannerDestroy",
};

// Has the cap names but neither hide nor destroy, so this format goes with AddCapRows and not with
// AddViewButtons.
const FormatRowNames KestraneDebugger::kInterstitialRows{
    .retryAttempt = "InterstitialRetryAttempt",
    .isLoading = "InterstitialIsLoading",
    .isLoaded = "InterstitialIsLoaded",
    .isShowing = "InterstitialIsShowing",
    .isCapped = "InterstitialIsCapped",
    .cooldown = "InterstitialCooldown",
    .nextShowTime = "InterstitialNextShowTime",
    .source = "InterstitialSource",
    .revenue = "InterstitialRevenue",
    .loadingDuration = "InterstitialLoadingDuration",
    .waterfallLatency = "InterstitialWaterfallLatency",
    .id = "InterstitialId",
    .tag = "InterstitialTag",
    .creativeId = "InterstitialCreativeId",
    .ecpm = "InterstitialEcpm",
    .ecpmInDollar = "InterstitialEcpmInDollar",
    .ecpmEventThresholds = "InterstitialEcpmEventThresholds",
    .cumulativeRevenueEventThresholds = "InterstitialCumulativeRevenueEventThresholds",
    .load = "InterstitialLoad",
    .show = "InterstitialShow",
};

// Has neither cap names nor hide and destroy. The show name is used by AddRewardedVideoRows itself
// rather than by AddShowButton.
const FormatRowNames KestraneDebugger::kRewardedVideoRows{
    .retryAttempt = "RewardedVideoRetryAttempt",
    .isLoading = "RewardedVideoIsLoading",
    .isLoaded = "RewardedVideoIsLoaded",
    .isShowing = "RewardedVideoIsShowing",
    .source = "RewardedVideoSource",
    .revenue = "RewardedVideoRevenue",
    .loadingDuration = "RewardedVideoLoadingDuration",
    .waterfallLatency = "RewardedVideoWaterfallLatency",
    .id = "RewardedVideoId",
    .tag = "RewardedVideoTag",
    .creativeId = "RewardedVideoCreativeId",
    .ecpm = "RewardedVideoEcpm",
    .ecpmInDollar = "RewardedVideoEcpmInDollar",
    .ecpmEventThresholds = "RewardedVideoEcpmEventThresholds",
    .cumulativeRevenueEventThresholds = "RewardedVideoCumulativeRevenueEventThresholds",
    .load = "RewardedVideoLoad",
    .show = "RewardedVideoShow",
};

// The app-open ad's own rows carry no prefix.
const FormatRowNames KestraneDebugger::kAppOpenRows{
    .retryAttempt = "AppOpenRetryAttempt",
    .isLoading = "IsLoading",
    .isLoaded = "IsLoaded",
    .isShowing = "IsShowing",
    .isCapped = "IsCapped",
    .cooldown = "Cooldown",
    .nextShowTime = "NextShowTime",
    .source = "Source",
    .revenue = "Revenue",
    .loadingDuration = "LoadingDuration",
    .waterfallLatency = "WaterfallLatency",
    .id = "Id",
    .tag = "Tag",
    .creativeId = "CreativeId",
    .ecpm = "Ecpm",
    .ecpmInDollar = "EcpmInDollar",
    .ecpmEventThresholds = "AppOpenEcpmEventThresholds",
    .cumulativeRevenueEventThresholds = "AppOpenCumulativeRevenueEventThresholds",
    .load = "Load",
    .show = "Show",
};

// Sets the same names as the banner, since both formats use AddFacadeRows and AddViewButtons.
const FormatRowNames KestraneDebugger::kMrecRows{
    .retryAttempt = "MrecRetryAttempt",
    .isLoading = "MrecIsLoading",
    .isLoaded = "MrecIsLoaded",
    .isShowing = "MrecIsShowing",
    .source = "MrecSource",
    .revenue = "MrecRevenue",
    .loadingDuration = "MrecLoadingDuration",
    .waterfallLatency = "MrecWaterfallLatency",
    .id = "MrecId",
    .tag = "MrecTag",
    .creativeId = "MrecCreativeId",
    .ecpm = "MrecEcpm",
    .ecpmInDollar = "MrecEcpmInDollar",
    .ecpmEventThresholds = "MrecEcpmEventThresholds",
    .cumulativeRevenueEventThresholds = "MrecCumulativeRevenueEventThresholds",
    .load = "MrecLoad",
    .show = "MrecShow",
    .hide = "MrecHide",
    .destroy = "MrecDestroy",
};

void KestraneDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  // The service is tested before Ready is called on it, so the row reads false while there is no
  // service.
  AddRequiredView(
      Kestrane::ServiceName(), [] { return Kestrane::Service() && Kestrane::Service()->Ready(); }, nullptr,
      kFirstPriority + 5);
  AddRequiredView("NoAds", Kestrane::NoAds, nullptr, kFirstPriority + 6);

  // The subscriptions are made here and not with the optional rows, which are skipped when no
  // config is found. Records are thus kept whether or not there are rows to show them.
  Capture(bannerSection, Kestrane::Banner());
  Capture(interstitialSection, Kestrane::Interstitial());
  Capture(rewardedVideoSection, Kestrane::RewardedVideo());
  Capture(appOpenSection, Kestrane::AppOpen());
  Capture(mrecSection, Kestrane::Mrec());
}

void KestraneDebugger::InitializeOptionalParameters() {
  // Added ahead of the config test, so this button is there even without a config.
  AddOptionalButton("OpenDebugMenu", Kestrane::OpenDebugMenu, 1);
  // The calls below take the revenue events out of the config as they build their rows, so they
  // can't run without one.
  if (!Kestrane::FindConfig()) return;
  AddBannerRows();
  AddInterstitialRows();
  AddRewardedVideoRows();
  AddAppOpenRows();
  AddMrecRows();
  AddGeneralRows();
}

// Each event replaces the record before it, so a section holds only the last one. The lambdas keep
// a reference to the section, a member of this debugger, which is also what the handlers are
// registered under. The revenue handler ignores its first argument, as the ad record arrives
// through the other event.
void KestraneDebugger::Capture(Section& section, IAd& ad) {
  ad.AdDataObtained.Add(this, [&section](const AdRecord& record) { section.dto = record; });
  ad.RevenueDataObtained.Add(
      this, [&section](const AdRecord&, const AdRevenueRecord& record) { section.revenueDto = record; });
}

// The settings take 101 and 102, and the state offset of 3 puts the state rows right after them,
// at 103 to 105.
void KestraneDebugger::AddBannerRows() {
  AddSetting("AutoLoadBannerAfterInit", &KestraneConfig::autoLoadBannerAfterInit, 101);
  AddSetting("AutoShowBannerAfterLoad", &KestraneConfig::autoShowBannerAfterLoad, 102);
  AddFacadeRows(bannerSection, Kestrane::Banner(), 3, ModuleConfig().bannerRevenueEvents);
  AddViewButtons(bannerSection, Kestrane::Banner());
}

// With four settings at 201 to 204, the state offset is 6: the state rows take 206 to 208 and the
// cap rows 209 to 211. A larger offset would run into the cap rows.
void KestraneDebugger::AddInterstitialRows() {
  AddSetting("AutoLoadInterstitialAfterInit", &KestraneConfig::autoLoadInterstitialAfterInit, 201);
  AddSetting("AutoLoadInterstitialAfterClose", &KestraneConfig::autoLoadInterstitialAfterClose, 202);
  AddSetting("FirstInterstitialShowCap", &KestraneConfig::firstInterstitialShowCap, 203);
  AddSetting("InterstitialShowCap", &KestraneConfig::interstitialShowCap, 204);
  AddFacadeRows(interstitialSection, Kestrane::Interstitial(), 6, ModuleConfig().interstitialRevenueEvents);
  AddCapRows(interstitialSection, Kestrane::Interstitial());
}

void KestraneDebugger::AddRewardedVideoRows() {
  AddSetting("AutoLoadRewardedVideoAfterInit", &KestraneConfig::autoLoadRewardedVideoAfterInit, 301);
  AddSetting("AutoLoadRewardedVideoAfterClose", &KestraneConfig::autoLoadRewardedVideoAfterClose, 302);
  AddFacadeRows(rewardedVideoSection, Kestrane::RewardedVideo(), 3,
                ModuleConfig().rewardedVideoRevenueEvents);

  // This format's Show takes one callback for a watched ad and one for an aborted ad, so it can't
  // go through AddShowButton, which passes only the tag. Capturing this makes each press use the
  // tag as it is then.
  const auto show = [this] {
    Kestrane::RewardedVideo().Show([] { Kestrane::Logger().Info("Rewarded Video watched"); },
                                   [] { Kestrane::Logger().Info("Rewarded Video aborted"); }, testTag);
  };
  // 361 is the section's 300 plus kButtonOffset plus 1, the place that AddShowButton would give
  // it. It has to be changed by hand if either of those moves.
  AddOptionalButton(std::string(kRewardedVideoRows.show), show, 361);
}

// Laid out like the interstitial: state rows at 406 to 408, then cap rows at 409 to 411.
void KestraneDebugger::AddAppOpenRows() {
  AddSetting("AutoLoadAppOpenAfterInit", &KestraneConfig::autoLoadAppOpenAfterInit, 402);
  AddSetting("AutoLoadAppOpenAfterClose", &KestraneConfig::autoLoadAppOpenAfterClose, 403);
  AddSetting("FirstAppOpenShowCap", &KestraneConfig::firstAppOpenShowCap, 404);
  AddSetting("AppOpenShowCap", &KestraneConfig::appOpenShowCap, 405);
  AddFacadeRows(appOpenSection, Kestrane::AppOpen(), 6, ModuleConfig().appOpenRevenueEvents);
  AddCapRows(appOpenSection, Kestrane::AppOpen());
}

// One setting at 501, then the state rows at 503 to 505.
void KestraneDebugger::AddMrecRows() {
  AddSetting("AutoLoadMrecAfterInit", &KestraneConfig::autoLoadMrecAfterInit, 501);
  AddFacadeRows(mrecSection, Kestrane::Mrec(), 3, ModuleConfig().mrecRevenueEvents);
  AddViewButtons(mrecSection, Kestrane::Mrec());
}

// Starts at 600, past the last format's final button at 563.
void KestraneDebugger::AddGeneralRows() {
  // The only row here with a setter; the others pass nullptr in its place. The show buttons read
  // the tag when pressed, so an edit applies to the next show.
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

// Adds the rows that every format has. It is a template so that the getters call the methods of
// the concrete facade. The facade is captured by reference and asked again at each read, so it
// must outlive the rows.
template <class Facade>
void KestraneDebugger::AddFacadeRows(const Section& section, Facade& ad, int stateOffset,
                                     const RevenueEvents& events) {
  const FormatRowNames& names = section.names;
  AddRow(names.retryAttempt, [&ad] { return ad.RetryAttempt(); }, section.priority);

  // The caller picks the offset to clear its own settings. For the interstitial, 200 plus 6 gives
  // 206, 207 and 208.
  int priority = section.priority + stateOffset;
  AddRow(names.isLoading, [&ad] { return ad.IsLoading(); }, priority++);
  AddRow(names.isLoaded, [&ad] { return ad.IsLoaded(); }, priority++);
  AddRow(names.isShowing, [&ad] { return ad.IsShowing(); }, priority);
  AddRecordRows(section);

  priority = section.priority + kThresholdOffset;
  AddRow(names.ecpmEventThresholds, Listing(events.ecpmThresholds), priority++);
  AddRow(names.cumulativeRevenueEventThresholds, Listing(events.cumulativeRevenueThresholds), priority);
  AddOptionalButton(std::string(names.load), [&ad] { ad.Load(); }, section.priority + kButtonOffset);
}

// The ad record and the revenue record arrive by separate events, so some of these rows may be
// filled while others are still blank. The last row lands on offset 48, just below the thresholds.
void KestraneDebugger::AddRecordRows(const Section& section) {
  const FormatRowNames& names = section.names;
  int priority = section.priority + kRecordOffset;
  AddRow(names.source, Showing(section.dto, &AdDTO::source), priority++);
  AddRow(names.revenue, Showing(section.revenueDto, &AdRevenueDTO::Revenue), priority++);
  AddRow(names.loadingDuration, Showing(section.dto, &AdDTO::LoadingDuration), priority++);
  AddRow(names.waterfallLatency, Showing(section.dto, &AdDTO::waterfallLatency), priority++);
  AddRow(names.id, Showing(section.dto, &AdDTO::id), priority++);
  AddRow(names.tag, Showing(section.dto, &AdDTO::tag), priority++);
  AddRow(names.creativeId, Showing(section.dto, &AdDTO::creativeId), priority++);
  AddRow(names.ecpm, Showing(section.revenueDto, &AdRevenueDTO::Ecpm), priority++);
  AddRow(names.ecpmInDollar, Showing(section.revenueDto, &AdRevenueDTO::EcpmInDollar), priority);
}

// For formats with a show cap. The three rows follow directly on state rows that began at offset
// 6, and the show button is added here as well.
void KestraneDebugger::AddCapRows(const Section& section, CappedFacade& ad) {
  const FormatRowNames& names = section.names;
  int priority = section.priority + kCapOffset;
  AddRow(names.isCapped, [&ad] { return ad.IsCapped(); }, priority++);
  // A cooldown below zero is shown as 0, so -3.5 reads as 0.
  AddRow(names.cooldown, [&ad] { return static_cast<float>(std::max(ad.Cooldown(), 0.0)); }, priority++);
  AddRow(names.nextShowTime, [&ad] { return DateTimeText(ad.NextShowTime()); }, priority);
  AddShowButton(section, ad);
}

// For formats that can be hidden and destroyed. Hide and destroy come after load and show, at
// offsets 62 and 63.
void KestraneDebugger::AddViewButtons(const Section& section, PartialScreenFacade& ad) {
  AddShowButton(section, ad);
  AddOptionalButton(
      std::string(section.names.hide), [&ad] { ad.Hide(); }, section.priority + kButtonOffset + 2);
  AddOptionalButton(
      std::string(section.names.destroy), [&ad] { ad.Destroy(); }, section.priority + kButtonOffset + 3);
}

// Both the tag and the facade are reached through references at the time of the press, not copied
// when the button is made.
void KestraneDebugger::AddShowButton(const Section& section, IAd& ad) {
  AddOptionalButton(
      std::string(section.names.show), [this, &ad] { ad.Show(testTag); },
      section.priority + kButtonOffset + 1);
}

// Takes a pointer to a member rather than a value, so the row looks the setting up in the config
// at each read. The type is deduced, which lets one helper serve the bool and int settings. As the
// template is defined in a source file, calls have to stay in this file unless it is instantiated
// explicitly.
template <class T>
void KestraneDebugger::AddSetting(std::string name, T KestraneConfig::* setting, int priority) {
  AddOptionalView(std::move(name), [setting] { return ModuleConfig().*setting; }, nullptr, priority);
}

}  // namespace morvane::sdk
