/*
 * Plays the part of the ad network from start to full-screen show. `LoadAd` and `ShowAd` take a
 * conduct from the script and start a routine, which waits, decides by the unit's rules and a
 * random draw, and hands the outcome to `Report`. A loaded ad waits in its entry of `units` until
 * `Show` takes it out or, for a view, `UpdateView` puts it on the screen. `InitializeSdk` has to
 * come first, because loads are refused until the configuration says that the start succeeded.
 */
#include "platform/max/local_max.h"

#include "engine/content/resources.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/io/network.h"
#include "engine/scene/scene_object.h"

// Starting, loading and the full-screen ads. The views and the debugger page have files of their own.
namespace morvane::platform {
namespace {

// Indexed by the number of a `MaxFormat`, so the order must follow that enum.
constexpr std::array kFormatLabels{"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};
constexpr const char* kPlacement = "placement";
constexpr const char* kCustomData = "custom_data";

}  // namespace

// The asset must exist, as the result is dereferenced untested. `InitializeSdk` and `WhyNoAd` make
// sure of that before they read it.
const LocalMaxConfig& LocalMax::Config() {
  return *Resources::Load<LocalMaxConfig>(LocalMaxConfig::kPath);
}

// A unit that the config does not list gets the defaults of `LocalAdUnit`. `WhyNoAd` still refuses
// to load it.
LocalAdUnit LocalMax::Rules(const std::string& adUnitId) {
  const auto found = Config().units.find(adUnitId);
  return found == Config().units.end() ? LocalAdUnit() : found->second;
}

// Returns a copy, so that callers can read it after the lock is released.
LocalMax::Told LocalMax::WhatItWasTold() const {
  const std::scoped_lock lock(toldMutex);
  return told;
}

bool LocalMax::IsOnScreen(const std::string& adUnitId) const {
  const auto unit = units.find(adUnitId);
  // A hidden view keeps its page, so the page must also be active to count.
  return unit != units.end() && unit->second.onScreen && unit->second.onScreen->ActiveSelf();
}

void LocalMax::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                      const std::string& value) {
  const std::scoped_lock lock(toldMutex);
  told.parameters[adUnitId][key] = value;
}

void LocalMax::SetViewCustomData(const std::string& adUnitId, const std::string& customData) {
  SetLocalExtraParameter(adUnitId, kCustomData, customData);
}

void LocalMax::SetViewPlacement(const std::string& adUnitId, const std::string& placement) {
  SetLocalExtraParameter(adUnitId, kPlacement, placement);
}

void LocalMax::InitializeSdk(Callback<const MaxSdkConfiguration&> initialized) {
  units.clear();  // Of an earlier run.
  chance = RandomStream(Random::Bits());
  // Starts the rotation of the house ads at a random place. `NextAd` brings the number into range.
  nextCreative = chance.Bits() >> 32;
  Screen::Changed.Add(this, &LocalMax::UpdateViews);
  Frame::Layout.Add(this, &LocalMax::RefreshViews);

  Conduct conduct = script.Take("start");
  // A missing asset makes the start fail instead of being dereferenced for its latency.
  const bool hasCatalog = static_cast<bool>(Resources::Load<LocalMaxConfig>(LocalMaxConfig::kPath));
  if (hasCatalog) conduct.delay += Config().startLatency;
  // Set before the delay, so `IsInitialized` can already be true while the callback is still on
  // its way. The callback gets its own copy, and it is delivered for a failed start too.
  configuration = {
      .isSuccessfullyInitialized = !conduct.fails && hasCatalog && !WhatItWasTold().sdkKey.empty(),
      .countryCode = "ZZ"};
  script.Deliver(conduct, [initialized, result = configuration] { initialized(result); });
}

void LocalMax::LoadAd(MaxFormat format, const std::string& adUnitId) {
  Unit& unit = units[adUnitId];
  unit.format = format;
  // A call during a running load is dropped and takes nothing from the script. The routine that is
  // under way answers for both.
  if (!unit.loading.Running())
    unit.loading = Routines::Start(*this, Load(adUnitId, script.Take("load " + adUnitId)));
}

bool LocalMax::IsReady(const std::string& adUnitId) const {
  const auto unit = units.find(adUnitId);
  return unit != units.end() && unit->second.ad;
}

// The id is taken by value because the routine outlives the caller's string. With a scripted delay
// of 0.5 and a unit latency of 1.5 it waits 2 seconds, and the ad then reports a latency of 2000
// milliseconds.
Routine LocalMax::Load(std::string adUnitId, Conduct conduct) {
  if (conduct.neverAnswers) co_return;
  const double latency = conduct.delay + (IsInitialized() ? Rules(adUnitId).latency : 0);
  co_await RealSeconds(latency);

  // Looked up after the wait, since the map can change while the routine is suspended.
  Unit& unit = units[adUnitId];
  // A failed load leaves `unit.ad` as it was, so an earlier ad can still be shown.
  if (const auto error = WhyNoAd(adUnitId, conduct)) {
    Report(adUnitId, &MaxAdCallbacks::loadFailed, *error, conduct);
    co_return;
  }
  unit.ad = NextAd(adUnitId, latency);
  if (WhatItWasTold().verboseLogging) Log::Info("Local mediation: loaded {}", unit.ad->info.ToString());
  Report(adUnitId, &MaxAdCallbacks::loaded, unit.ad->info, conduct);
  UpdateView(adUnitId);
}

std::optional<MaxError> LocalMax::WhyNoAd(const std::string& adUnitId, const Conduct& conduct) {
  // This test comes first because the later ones read the config, which may not exist before a
  // successful start.
  if (!IsInitialized() || !Config().units.contains(adUnitId))
    return MaxError{kInvalidAdUnit, "The local mediation has no such ad unit"};
  if (Network::Reachability() == NetworkReachability::NotReachable) return MaxError{kNoNetwork, "No network"};
  // With a fill of 0.8, a draw of 0.79 finds an ad and a draw of 0.8 does not. The test for an
  // empty list also keeps `NextAd` from taking a remainder by zero.
  if (conduct.fails || Config().houseAds.empty() || chance.Value() >= Rules(adUnitId).fill)
    return MaxError{kNoFill, "No fill"};
  return std::nullopt;
}

LocalMax::Ad LocalMax::NextAd(const std::string& adUnitId, double latency) {
  const LocalAdUnit rules = Rules(adUnitId);
  // Takes the house ads in turn across all units: with three of them, a counter of 7 gives index 1
  // and the next load index 2.
  const HouseAd& creative = Config().houseAds[nextCreative++ % Config().houseAds.size()];
  return {.info = Placed({.adUnitId = adUnitId,
                          .format = kFormatLabels.at(static_cast<size_t>(units[adUnitId].format)),
                          .networkName = rules.network,
                          .networkPlacement = "house-ads",
                          .creativeId = creative.name,
                          .revenue = rules.revenue + rules.revenueSpread * chance.Value(),
                          .waterfallLatency = std::llround(latency * std::milli::den)}),
          .creative = creative};
}

MaxAdInfo LocalMax::Placed(MaxAdInfo info) const {
  // Indexes a temporary copy, so a unit without a placement yields an empty one and `told` stays
  // unchanged. It is applied again at show time, because the placement may be set after the load.
  info.placement = WhatItWasTold().parameters[info.adUnitId][kPlacement];
  return info;
}

Ref<TestAd> LocalMax::Open(const Template& page, const std::string& adUnitId) {
  const Ref<SceneObject> object = page.Instantiate();
  object->KeepAcrossScenes();
  // Recorded before the page is filled, so that `Show` can find and destroy it if a later step
  // fails.
  units[adUnitId].onScreen = object;
  return object->Get<TestAd>();
}

void LocalMax::Present(TestAd& page, const Ad& ad) {
  page.Present(ad.creative, WhatItWasTold().creativeDebugger ? EscapeRichText(ad.info.ToString()) : "");
  // A view's page is reused for its next ad. Without the removal, one click would also be reported
  // for the ads before it.
  page.clickTarget->onClick.RemoveAll(this);
  page.clickTarget->onClick.Add(this, [this, info = Placed(ad.info)] {
    Report(info.adUnitId, &MaxAdCallbacks::clicked, info, script.Take("event"));
  });
}

void LocalMax::ShowAd(MaxFormat format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) {
  units[adUnitId].format = format;
  // Both are stored before the routine starts, because `Display` reads the placement from there.
  SetLocalExtraParameter(adUnitId, kPlacement, placement);
  SetLocalExtraParameter(adUnitId, kCustomData, customData);
  Routines::Start(*this, Show(adUnitId, script.Take("show " + adUnitId)));
}

Routine LocalMax::Show(std::string adUnitId, Conduct conduct) {
  if (conduct.neverAnswers) co_return;
  if (conduct.delay > 0) co_await RealSeconds(conduct.delay);

  std::optional<MaxError> error = WhyNoShow(adUnitId);
  if (!error) {
    // The ad leaves the unit before it is displayed, so it is spent even if the display fails, and
    // the unit needs a new load.
    const Ad ad = *std::exchange(units[adUnitId].ad, std::nullopt);
    const bool fails = conduct.fails || chance.Value() < Rules(adUnitId).displayFailure;
    if (!fails && Guarded(this, [&] { Display(ad, conduct); })) co_return;

    // Broken content must not leave a page behind that nobody can close.
    if (const auto& page = units[adUnitId].onScreen) page->Destroy();
    error = {kDisplayFailed, "The ad could not be displayed"};
  }
  Report(adUnitId, &MaxAdCallbacks::displayFailed, *error, conduct);
}

std::optional<MaxError> LocalMax::WhyNoShow(const std::string& adUnitId) const {
  // One reference serves all units, so an open ad of one unit blocks the others. This is tested
  // before readiness and leaves the waiting ad in place.
  if (fullScreenAd && !fullScreenAd->Doomed())
    return MaxError{kAlreadyShowing, "Another ad is on the screen"};
  if (!IsReady(adUnitId)) return MaxError{kNotReady, "No ad is loaded"};
  return std::nullopt;
}

void LocalMax::Display(const Ad& ad, const Conduct& conduct) {
  const MaxAdInfo info = Placed(ad.info);
  const bool rewarded = units[info.adUnitId].format == MaxFormat::Rewarded;
  fullScreenAd = Open(Config().fullScreen, info.adUnitId).As<FullScreenTestAd>();
  Present(*fullScreenAd, ad);

  // The reward is reported ahead of the closing, with the same conduct, and only for a rewarded ad
  // that was watched.
  const auto closed = [this, info, rewarded](bool watched) {
    const Conduct ending = script.Take("event");
    if (rewarded && watched)
      Report(info.adUnitId, &MaxAdCallbacks::receivedReward, MaxReward{"reward", 1}, ending);
    Report(info.adUnitId, &MaxAdCallbacks::hidden, info, ending);
  };
  fullScreenAd->Play(Config().closeDelay, rewarded ? Config().rewardedLength : 0, {this, closed});

  // Reported after `Play`, so a page that throws while being set up neither counts as displayed
  // nor pays.
  Report(info.adUnitId, &MaxAdCallbacks::displayed, info, conduct);
  Report(info.adUnitId, &MaxAdCallbacks::revenuePaid, info, conduct);
}

}  // namespace morvane::platform
