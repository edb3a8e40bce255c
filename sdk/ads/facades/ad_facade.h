#pragma once

#include <string_view>

#include "engine/core/routine.h"
#include "sdk/ads/contract/ad_relay.h"
#include "sdk/ads/kestrane_config.h"
#include "sdk/ads/stored_property.h"

namespace morvane::sdk {

// What tells one facade from the others.
struct FacadeTraits {
  std::string_view name;  // As it begins a line of the log.
  RevenueEvents KestraneConfig::* revenueEvents = nullptr;
  const StoredProperty<int>* impressionCount = nullptr;
  bool sendsImpressionCountEvents = false;
  bool obeysNoAds = true;
};

// The module's policy in front of the service's ad of one format. It refuses with a line of the log what
// makes no sense, retries failed loads, and reports loads, errors and revenue to analytics.
template <class Relay>
class AdFacade : public Relay, public IAdLoadRetryHandler {
 public:
  bool Enabled() const final;

  // The module calls it once. A facade that is disabled then hears nothing of its ad for the whole run.
  void Initialize() final;
  void Load() final;

  // Tells whether a show would now be refused without any event, and logs why.
  bool RefuseToShow() const { return RefuseIfDisabled() || RefuseIf(this->IsShowing(), "already showing"); }

  int RetryAttempt() const final { return retryAttempt; }
  void SetRetryAttempt(int attempt) final { retryAttempt = attempt; }

 protected:
  explicit AdFacade(FacadeTraits traits) : traits(traits) {}

  // Logs "<name> is <state>" and tells whether the condition holds.
  bool RefuseIf(bool condition, std::string_view state) const;
  bool RefuseIfDisabled() const { return RefuseIf(!Enabled(), "disabled"); }

  virtual void OnInitialized() {}
  void OnLoaded() override;

 private:
  void OnFailedToLoad() final;
  void OnAdDataObtained(const AdRecord& ad) final;
  void OnRevenueDataObtained(const AdRecord& ad, const AdRevenueRecord& revenue) final;
  void OnErrorDataObtained(const AdRecord& ad, const AdErrorRecord& error) final;
  void Retry();

  FacadeTraits traits;
  int retryAttempt = 0;
  RoutineHandle pendingRetry;
};

}  // namespace morvane::sdk
