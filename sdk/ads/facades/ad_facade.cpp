#include "sdk/ads/facades/ad_facade.h"

#include "engine/core/math.h"
#include "sdk/ads/kestrane.h"
#include "sdk/ads/kestrane_utility.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"

namespace morvane::sdk {
namespace {

// The wait before a retry doubles this many times.
constexpr int kMostDoublings = 6;

}  // namespace

template <class Relay>
bool AdFacade<Relay>::Enabled() const {
  return Kestrane::Ready() && Relay::Enabled() && !(traits.obeysNoAds && Kestrane::NoAds());
}

template <class Relay>
void AdFacade<Relay>::Initialize() {
  if (RefuseIfDisabled()) return;
  this->RegisterEvents(*this->Current());
  OnInitialized();
}

template <class Relay>
void AdFacade<Relay>::Load() {
  if (RefuseIfDisabled() || RefuseIf(this->IsLoaded(), traits.refusals.alreadyLoaded)) return;
  this->Current()->Load();
}

template <class Relay>
bool AdFacade<Relay>::RefuseIf(bool condition, std::string_view line) const {
  if (condition) Kestrane::Logger().Info(line);
  return condition;
}

template <class Relay>
void AdFacade<Relay>::OnLoaded() {
  Relay::OnLoaded();
  retryAttempt = 0;
}

template <class Relay>
void AdFacade<Relay>::OnFailedToLoad() {
  Relay::OnFailedToLoad();
  if (!InternetConnectionManager::IsReachable()) return;  // The module reloads when the network returns.

  // A retry loads all units of the format, so one serves however many of them fail. Only a retry from before
  // the last success makes way, since the back-off has started afresh.
  if (pendingRetry.Running() && retryAttempt > 0) return;
  pendingRetry.Stop();

  const int delay = 1 << std::clamp(++retryAttempt, 0, kMostDoublings);
  Kestrane::Logger().DebugFormat("Retrying to load {0} in {1} seconds", traits.retryName, delay);
  pendingRetry = CallAfter(RealSeconds(delay), {this, &AdFacade::Retry});
}

template <class Relay>
void AdFacade<Relay>::Retry() {
  pendingRetry = {};  // The load may fail before it returns.
  Load();
}

template <class Relay>
void AdFacade<Relay>::OnAdDataObtained(const AdRecord& ad) {
  if (ad) KestraneUtility::SendAdData(*ad);
  Relay::OnAdDataObtained(ad);
}

template <class Relay>
void AdFacade<Relay>::OnRevenueDataObtained(const AdRecord& ad, const AdRevenueRecord& revenue) {
  Relay::OnRevenueDataObtained(ad, revenue);
  if (const auto* count = traits.impressionCount) count->Set(SaturatingAdd(count->Get(), 1));
  if (ad && revenue)
    KestraneUtility::ProcessAndSendRevenueData(*ad, *revenue, Kestrane::Config().*traits.revenueEvents);
  if (traits.sendsImpressionCountEvents) KestraneUtility::SendImpressionCountEvents();
}

template <class Relay>
void AdFacade<Relay>::OnErrorDataObtained(const AdRecord& ad, const AdErrorRecord& error) {
  Relay::OnErrorDataObtained(ad, error);
  if (ad && error) KestraneUtility::SendAdErrorData(*ad, *error);
}

template class AdFacade<FullScreenRelay>;
template class AdFacade<PartialScreenRelay>;

}  // namespace morvane::sdk
