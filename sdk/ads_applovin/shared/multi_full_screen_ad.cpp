/*
 * Runs several units of one format as a single ad and shows the one with the best score.
 * Initialize loads the first unit alone; its success, its failure or an optional timeout then
 * starts the load of all units. Each Show ranks the units anew, and the time of the last switch
 * feeds into the score, so that one unit need not win forever. selectedAd and lastSwitchedAd carry
 * the choice from one Show to the next.
 */
#include "sdk/ads_applovin/shared/multi_full_screen_ad.h"

#include "engine/core/time.h"
#include "sdk/ads/ad_texts.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"

namespace morvane::sdk::applovin {

// selectedAd points into adList, which owns the units, and is null only when there are none.
MultiFullScreenAd::MultiFullScreenAd(const MultiTraits& traits, Units units)
    : LoadBlock(traits.block),
      traits(traits),
      adList(std::move(units)),
      selectedAd(adList.empty() ? nullptr : adList.front().get()) {}

void MultiFullScreenAd::Initialize() {
  if (std::exchange(initialized, true)) return traits.alreadyInitialized();
  traits.initialize();
  for (const auto& unit : adList) {
    unit->Initialize();
    RegisterEvents(*unit);
  }
  // From here on a first unit exists, which ContinueAfterFirstAd relies on.
  if (adList.empty()) return;

  FullScreenUnit& firstAd = *adList.front();
  // Subscribed before the load starts, so that its outcome cannot be missed.
  firstAd.Loaded.Add(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  firstAd.FailedToLoad.Add(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  traits.loadFirst(firstAd.AdUnitId());
  firstAd.Load();

  if (!Setting(traits.useFirstAdTimeout)) return;
  TimeoutManager::CreateContext(traits.firstAdTimeoutContext, Setting(traits.firstAdTimeout));
  TimeoutManager::StartListeningForTimeout(traits.firstAdTimeoutContext,
                                           {this, &MultiFullScreenAd::FirstAdTimeout});
}

// Units that are loading or already loaded skip the request in BeginLoad, so calling this again
// only fills the gaps.
void MultiFullScreenAd::Load() {
  if (DeferLoad()) return;
  for (const auto& unit : adList) {
    traits.load(unit->AdUnitId());
    unit->Load();
  }
}

void MultiFullScreenAd::Show(const std::string& adTag) {
  SelectAdByRevenue();
  if (!selectedAd) return;
  traits.show(selectedAd->AdUnitId());
  selectedAd->Show(adTag);
}

bool MultiFullScreenAd::Any(bool (IAd::*flag)() const) const {
  return std::ranges::any_of(adList, [flag](const auto& unit) { return std::invoke(flag, *unit); });
}

void MultiFullScreenAd::FirstAdTimeout() {
  traits.firstAdTimedOut();
  ContinueAfterFirstAd();
}

// Whichever of the three triggers comes first removes them all, so later loads of the first unit
// do not start another round. The final Load tries the first unit again if it failed, and leaves
// it alone if it is loaded or still loading.
void MultiFullScreenAd::ContinueAfterFirstAd() {
  traits.continueAfterFirstAd();
  FullScreenUnit& firstAd = *adList.front();
  firstAd.Loaded.Remove(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  firstAd.FailedToLoad.Remove(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  TimeoutManager::StopListeningForTimeout(traits.firstAdTimeoutContext,
                                          {this, &MultiFullScreenAd::FirstAdTimeout});
  Load();
}

void MultiFullScreenAd::SelectAdByRevenue() {
  LogAds();

  // A unit without an ad is only chosen when none has one, so that the SDK reports the failure.
  const bool anyLoaded = IsLoaded();
  FullScreenUnit* winner = nullptr;
  double bestScore = 0;
  for (const auto& unit : adList) {
    if (anyLoaded && !unit->IsLoaded()) continue;
    const double score = Score(*unit);
    // On equal scores the earlier unit in adList stays. The first candidate is taken whatever its
    // score, so a lone overdue unit with a negative score can still win.
    if (winner && score <= bestScore) continue;
    winner = unit.get();
    bestScore = score;
  }
  if (!winner) return traits.emptySelection();

  // The date is set only when the winner changes. A unit that keeps winning is timed from its
  // first win in the row, not from its latest show.
  if (winner->AdUnitId() != lastSwitchedAd) {
    lastSwitchedAd = winner->AdUnitId();
    adSwitchDates[lastSwitchedAd] = Calendar::LocalNow();
    traits.switchedAt(lastSwitchedAd, DateTimeText(adSwitchDates[lastSwitchedAd]));
  }
  selectedAd = winner;
  traits.switchedTo(winner->AdUnitId());
}

// With an interval of 60 seconds, a current unit that pays 0.02 and was switched to 90 seconds ago
// scores 0.02 - 90 = -89.98, and loses to a unit that pays 0.01. After 30 seconds it would still
// score 0.02 and win. A unit never switched to has an elapsed time of zero.
double MultiFullScreenAd::Score(const FullScreenUnit& unit) const {
  const auto switched = adSwitchDates.find(unit.AdUnitId());
  const TimeSpan elapsed =
      switched == adSwitchDates.end() ? TimeSpan() : Calendar::LocalNow() - switched->second;
  const bool overdue = Setting(traits.forceSwitchEnabled) && unit.AdUnitId() == lastSwitchedAd &&
                       ToSeconds(elapsed) >= Setting(traits.forceSwitchInterval);

  // The seconds dwarf any revenue, so an overdue unit loses to every other.
  const double score = unit.Revenue() - (overdue ? ToSeconds(elapsed) : 0);
  traits.score(unit.AdUnitId(), unit.Revenue(), TimeSpanText(elapsed), score);
  return score;
}

void MultiFullScreenAd::LogAds() const {
  if (selectedAd) {
    traits.current(selectedAd->AdUnitId(), selectedAd->Revenue());
  } else {
    traits.noCurrent();
  }
  for (const auto& unit : adList) traits.unit(unit->AdUnitId(), unit->Revenue());
}

// Load comes before Closed is raised, and while the block is on it only notes the request.
void MultiFullScreenAd::OnClosed(bool watched) {
  OnRelaying("OnClosed");
  // The facade cannot do this: it would find another unit loaded, and ask for nothing.
  if (Kestrane::Config().*traits.autoLoadAfterClose) Load();
  Closed.Raise(watched);
}

}  // namespace morvane::sdk::applovin
