#pragma once

#include <map>
#include <vector>

#include "sdk/ads/contract/ad_relay.h"
#include "sdk/ads/kestrane_config.h"
#include "sdk/ads_applovin/shared/full_screen_unit.h"

namespace morvane::sdk::applovin {

// What tells the interstitial's ranking from the rewarded video's.
struct MultiTraits {
  // How long the first unit loads alone, and how long one unit may keep winning; each in seconds.
  bool (ApplovinMediationServiceConfig::*useFirstAdTimeout)() const = nullptr;
  float (ApplovinMediationServiceConfig::*firstAdTimeout)() const = nullptr;
  bool (ApplovinMediationServiceConfig::*forceSwitchEnabled)() const = nullptr;
  float (ApplovinMediationServiceConfig::*forceSwitchInterval)() const = nullptr;
  bool KestraneConfig::* autoLoadAfterClose = nullptr;
  std::string_view firstAdTimeoutContext;

  // For the log. The lines that name a unit are given its id first.
  LogLine relayed;  // Given the handler's name.
  LogLine alreadyInitialized;
  LogLine initialize;
  LogLine loadFirst;
  LogLine firstAdTimedOut;
  LogLine continueAfterFirstAd;
  LogLine load;
  LogLine show;
  LogLine current;  // Also its revenue.
  LogLine noCurrent;
  LogLine unit;   // Also its revenue.
  LogLine score;  // Also its revenue, the time since it was switched to, and its score.
  LogLine emptySelection;
  LogLine switchedAt;  // Also the time.
  LogLine switchedTo;
  BlockTexts block;
};

// Several units of one format as one ad. The first loads alone until it has answered or timed out. Each show
// goes to the unit that pays best, unless that one has been winning for too long.
class MultiFullScreenAd : public FullScreenRelay, public LoadBlock {
 public:
  using Units = std::vector<std::unique_ptr<FullScreenUnit>>;

  template <class Unit>
  static Units MakeUnits(const std::vector<std::string>& adUnitIds) {
    Units units;
    for (const std::string& id : adUnitIds) units.push_back(std::make_unique<Unit>(id));
    return units;
  }

  bool Enabled() const final { return Any(&IAd::Enabled); }
  bool IsLoaded() const final { return Any(&IAd::IsLoaded); }
  bool IsLoading() const final { return Any(&IAd::IsLoading); }
  bool IsShowing() const final { return Any(&IAd::IsShowing); }

  void Initialize() final;
  void Load() final;
  void Show(const std::string& adTag) final;

 protected:
  MultiFullScreenAd(const MultiTraits& traits, Units units);

 private:
  IAdFullScreen* Current() const final { return selectedAd; }
  bool Any(bool (IAd::*flag)() const) const;
  template <class T>
  T Setting(T (ApplovinMediationServiceConfig::*setting)() const) const {
    return (Settings().*setting)();
  }

  void FirstAdTimeout();
  void ContinueAfterFirstAd();
  void SelectAdByRevenue();
  double Score(const FullScreenUnit& unit) const;
  void LogAds() const;

  void OnRelaying(std::string_view handler) final { traits.relayed(handler); }
  void OnClosed(bool watched) final;

  MultiTraits traits;
  Units adList;
  FullScreenUnit* selectedAd = nullptr;  // One of the list.
  std::string lastSwitchedAd;
  std::map<std::string, DateTime> adSwitchDates;
  bool initialized = false;
};

}  // namespace morvane::sdk::applovin
