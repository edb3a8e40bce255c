#pragma once

#include <string_view>

#include "engine/core/routine.h"
#include "sdk/ads/contract/ad_relay.h"
#include "sdk/ads/kestrane_config.h"
#include "sdk/ads/stored_property.h"

namespace morvane::sdk {

// The lines with which a facade refuses a request, in its own words.
struct RefusalTexts {
  std::string_view disabled;
  std::string_view alreadyLoaded;
  std::string_view alreadyShowing;  // The rewarded video asks the service whatever it is doing.
  std::string_view alreadyHidden;   // Only a view can be hidden or destroyed.
  std::string_view alreadyDestroyed;
};

// What tells one facade from the others.
struct FacadeTraits {
  RefusalTexts refusals;
  std::string_view retryName;  // As the back-off names the format.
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
  bool RefuseToShow() const {
    return RefuseIfDisabled() || RefuseIf(this->IsShowing(), traits.refusals.alreadyShowing);
  }

  int RetryAttempt() const final { return retryAttempt; }
  void SetRetryAttempt(int attempt) final { retryAttempt = attempt; }

 protected:
  explicit AdFacade(FacadeTraits traits) : traits(traits) {}

  // Logs the line and tells whether the condition holds.
  bool RefuseIf(bool condition, std::string_view line) const;
  bool RefuseIfDisabled() const { return RefuseIf(!Enabled(), traits.refusals.disabled); }
  const RefusalTexts& Refusals() const { return traits.refusals; }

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
