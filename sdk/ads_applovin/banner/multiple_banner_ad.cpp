/*
 * Runs several banner units as one banner and keeps choosing which of them is up. Initialize
 * starts a routine that waits, then polls without end: SelectAdByRevenue ranks the loaded units
 * and SwitchTo moves to the chosen one. Showing uses selectedBanner, while loading, hiding and
 * destroying go through the whole list. The times in lastShownDate tell when the selected unit is
 * overdue and which unit has waited longest.
 */
#include "sdk/ads_applovin/banner/multiple_banner_ad.h"

#include <limits>

#include "engine/core/time.h"
#include "sdk/ads/ad_texts.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk::applovin {

MultipleBannerAd::MultipleBannerAd(const std::vector<std::string>& adUnitIds,
                                   const std::vector<UnitBannerAd*>& existingBanners) {
  const DateTime now = Calendar::LocalNow();
  for (const std::string& id : adUnitIds) {
    UnitBannerAd& banner = UnitBannerAd::New(id);
    // The insertion fails for an id already known, so the ids "a", "b" and "a " give two units and
    // not three.
    if (lastShownDate.emplace(banner.AdUnitId(), now).second) bannerList.push_back(&banner);
  }

  // The selected unit may thus be one that is not in bannerList. If nothing is showing and the
  // list is empty, it stays null and Show only logs.
  const auto showing = std::ranges::find_if(existingBanners, &IAd::IsShowing);
  if (showing != existingBanners.end()) {
    selectedBanner = *showing;
  } else if (!bannerList.empty()) {
    selectedBanner = bannerList.front();
  }
}

void MultipleBannerAd::Initialize() {
  ServiceLog().Debug("[MULTIBANNERAD] Initialize");
  const DateTime now = Calendar::LocalNow();
  for (UnitBannerAd* banner : bannerList) {
    banner->Initialize();
    // Starts the waiting times afresh, so the time between construction and this call does not
    // count.
    lastShownDate[banner->AdUnitId()] = now;
    RegisterEvents(*banner);
  }
  // Each call starts a loop of its own, and the loop has no end.
  Routines::Start(*this, SelectBannerRoutine());
}

void MultipleBannerAd::Load() {
  if (DeferLoad()) return;
  // The choice is made among loaded units, so they all need an ad, not just the selected one.
  for (UnitBannerAd* banner : bannerList) banner->Load();
}

void MultipleBannerAd::Show(const std::string& adTag) {
  currentAdTag = adTag;
  if (!selectedBanner) return ServiceLog().Debug("[MULTIBANNERAD] No banner selected");
  ServiceLog().Debug("[MULTIBANNERAD] Show selected banner: " + selectedBanner->AdUnitId());
  ShowUnit(*selectedBanner);
}

void MultipleBannerAd::Hide() {
  for (UnitBannerAd* banner : bannerList) {
    if (banner->IsShowing()) banner->Hide();
  }
}

void MultipleBannerAd::Destroy() {
  for (UnitBannerAd* banner : bannerList) banner->Destroy();
}

void MultipleBannerAd::Dispose() {
  for (UnitBannerAd* banner : bannerList) banner->Dispose();
}

double MultipleBannerAd::OrderBannerByLastShownDate(const UnitBannerAd& banner) const {
  double score = banner.Revenue();
  if (&banner == selectedBanner && SecondsSinceShown(banner) > Settings().BannerForceSwitchInterval()) {
    ServiceLog().DebugFormat(
        "Banner {0} is current banner and was last shown at {1} which was {2} seconds ago. Minimize priority",
        banner.AdUnitId(), DateTimeText(LastShown(banner)), SecondsSinceShown(banner));
    // The value lowest() is the most negative double. The smallest positive one, min(), would
    // still rank above a unit that has earned 0.
    score = std::numeric_limits<double>::lowest();
  }
  ServiceLog().DebugFormat("Banner {0} score is {1}", banner.AdUnitId(), score);
  return score;
}

Routine MultipleBannerAd::SelectBannerRoutine() {
  ServiceLog().DebugFormat(
      "[MULTIBANNERAD] Start select banner routine with initial delay of {0} and poll interval of {1}",
      Settings().BannerInitialPollDelay(), Settings().BannerRevenuePollInterval());
  co_await RealSeconds(Settings().BannerInitialPollDelay());
  ServiceLog().Debug("[MULTIBANNERAD] Initial select ad call");

  while (true) {
    SelectAdByRevenue();
    ServiceLog().DebugFormat("[MULTIBANNERAD] Waiting {0} seconds...",
                             Settings().BannerRevenuePollInterval());
    // The interval is read again on every round, so a changed setting counts from the next wait.
    co_await RealSeconds(Settings().BannerRevenuePollInterval());
    ServiceLog().Debug("[MULTIBANNERAD] POLL!");
  }
}

void MultipleBannerAd::SelectAdByRevenue() {
  std::vector<UnitBannerAd*> loaded;
  std::ranges::copy_if(bannerList, std::back_inserter(loaded), &IAd::IsLoaded);
  std::vector<UnitBannerAd*> candidates = loaded;
  // Equal revenues keep the order of the list: A 0.01, B 0.03 and C 0.03 become B, C, A.
  std::ranges::stable_sort(candidates, std::greater(), &UnitBannerAd::Revenue);
  LogBanners(candidates);
  if (candidates.empty()) return ServiceLog().Debug("[MULTIBANNERAD] Empty selection, skip");

  UnitBannerAd& best = *candidates.front();
  // A better-paying unit takes over at once, however short a time the current one has been up.
  if (&best != selectedBanner) return SwitchTo(best);

  const float interval = Settings().BannerForceSwitchInterval();
  // Say A pays 0.05, B pays 0.02 and the interval is 60. With A selected and shown 40 seconds ago,
  // it stays. At 75 seconds the turn goes to the unit shown longest ago, say B. If the revenues
  // stand, A is best again at the next poll and returns.
  if (SecondsSinceShown(best) < interval)
    return ServiceLog().Debug("[MULTIBANNERAD] Current banner selected, skipping...");
  ServiceLog().DebugFormat(
      "[MULTIBANNERAD] Banner {0} has been shown for over {1}, forcing switch and selecting the ad that "
      "hasn't "
      "been shown for the longest time...",
      best.AdUnitId(), interval);

  // Among equal times the earliest in the list wins. The list is not empty here, as the check on
  // candidates has seen to. If one unit alone is loaded, it is chosen again.
  UnitBannerAd& stalest =
      *std::ranges::min(loaded, {}, [this](const UnitBannerAd* each) { return LastShown(*each); });
  ServiceLog().DebugFormat("[MULTIBANNERAD] Banner {0} was last shown {1} seconds ago. Selecting...",
                           stalest.AdUnitId(), SecondsSinceShown(stalest));
  SwitchTo(stalest);
}

void MultipleBannerAd::SwitchTo(UnitBannerAd& banner) {
  const std::string from = selectedBanner ? selectedBanner->AdUnitId() : "";
  // Asked before anything is hidden, since it decides whether the new unit appears at all.
  const bool wasShowing = IsShowing();
  ServiceLog().DebugFormat(R"([MULTIBANNERAD] Banner "{0}" (was showing: {1}) will be switched with "{2}")",
                           from, TrueOrFalse(wasShowing), banner.AdUnitId());
  if (wasShowing) {
    ServiceLog().DebugFormat(R"([MULTIBANNERAD] Hide "{0}" and show "{1}")", from, banner.AdUnitId());
    // The old unit goes first, so that the two don't overlap. A hidden banner merely changes its
    // selection, and the next Show brings up the new unit.
    selectedBanner->Hide();
    ShowUnit(banner);
  }
  selectedBanner = &banner;
  ServiceLog().DebugFormat(R"([MULTIBANNERAD] Current banner switched to "{0}")", banner.AdUnitId());
}

// Show and SwitchTo both come through here, so a showing by this class cannot miss its time stamp.
// Showing the same unit again restarts its interval.
void MultipleBannerAd::ShowUnit(UnitBannerAd& banner) {
  banner.Show(currentAdTag);
  lastShownDate[banner.AdUnitId()] = Calendar::LocalNow();
}

void MultipleBannerAd::LogBanners(const std::vector<UnitBannerAd*>& candidates) const {
  if (selectedBanner) {
    ServiceLog().DebugFormat("[MULTIBANNERAD] Current banner ad unit is {0}, ecpm: {1}",
                             selectedBanner->AdUnitId(), selectedBanner->Revenue());
  } else {
    ServiceLog().Debug("[MULTIBANNERAD] No current banner!");
  }
  for (const UnitBannerAd* banner : candidates) {
    ServiceLog().DebugFormat("[MULTIBANNERAD] Banner {0}, ecpm: {1}, seconds since switch: {2}",
                             banner->AdUnitId(), banner->Revenue(), SecondsSinceShown(*banner));
  }
}

DateTime MultipleBannerAd::LastShown(const UnitBannerAd& banner) const {
  const auto found = lastShownDate.find(banner.AdUnitId());
  // A unit taken from the existing banners may have no entry. It counts as shown just now, so it
  // is not overdue.
  return found == lastShownDate.end() ? Calendar::LocalNow() : found->second;
}

double MultipleBannerAd::SecondsSinceShown(const UnitBannerAd& banner) const {
  return ToSeconds(Calendar::LocalNow() - LastShown(banner));
}

}  // namespace morvane::sdk::applovin
