/*
 * Declares one service object that receives sends from the app, callbacks from the Adjust SDK and
 * notices from the app's managers. The public sends wait for `OnInitialize` to report success,
 * while the private handlers are hooked up during that start. The two fields at the end are the
 * state they share: the latest attribution and the app's listener for changes.
 */
#pragma once

#include "engine/io/network.h"
#include "sdk/foundation/framework/service.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::sdk {

// The analytics module's service over Adjust. It keeps every send until it has started, follows consent, the
// pause flag and the network, and passes the player's attribution on to Firebase.
class AdjustAnalyticsService final : public Service<AdjustAnalyticsService, Sorvex>,
                                     public IAdjustAnalyticsService {
 public:
  AdjustAnalyticsService() : Service("Sorvex-Adjust") {}

  void RegisterToModule() override { Sorvex::RegisterService(Ref(this)); }

  void SendCustom(const std::string& eventName, const EventParameters& parameters) override;
  void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                     const std::string& placement, const std::string& sdkSource,
                     const std::string& currency) override;
  void SendECPMEvent(const std::string& eventName, double ecpm, const std::string& currency) override;
  // Also called from `OnDeferredDeeplink`, whereas `ProcessDeeplink` passes a link to Adjust
  // without sending an event.
  void OnDeeplink(const std::string& deeplink);

  // Android has no conversion values, so these change nothing.
  void UpdateConversion(const ConversionValue& conversionValue) override;
  void UpdateConversion(const std::string& /*eventName*/) {}

  Task<Attribution> GetAttribution() override;
  // Holds one listener, so a new callback replaces the earlier one. It is not called for an
  // attribution that is already stored.
  void SetAttributionChangeCallback(AttributionChangedDelegate callback) override {
    attributionChangedDelegate = std::move(callback);
  }

 private:
  void OnInitialize(ResultCallback setResult) override;
  void StartSdk();
  void ApplyConsents();
  void ProcessDeeplink(const std::string& url);
  void OnPausedChanged(bool atSubscription, const bool& paused);
  void OnReachabilityChanged(NetworkReachability reachability);
  void OnDeferredDeeplink(std::string url);

  void OnAttributionChanged(platform::AdjustAttribution attribution);
  void StoreAttribution(platform::AdjustAttribution attribution);
  void SendSavedTracker();
  Routine AwaitAttribution(Promise<Attribution> promise);

  void OnSessionSuccess(platform::AdjustResponse response);
  void OnSessionFailure(platform::AdjustResponse response);
  void OnEventSuccess(platform::AdjustResponse response);
  void OnEventFailure(platform::AdjustResponse response);

  // Starts as the shared null instance, not as a null pointer. `AwaitAttribution` takes that very
  // instance to mean that nothing has arrived yet, so it must not be stored as a real answer.
  Attribution attributionInfo = NullAttribution::Instance();
  AttributionChangedDelegate attributionChangedDelegate;
};

}  // namespace morvane::sdk
