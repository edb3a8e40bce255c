/*
 * Ties the service's start to the Admost bridge and forwards AdMob revenue to Admost. Starting is
 * a race between two handlers, the bridge coming up and the shared timeout, and both report
 * through the stored `resultCallback`.
 */
#include "sdk/privacy_analytics_config/services/admost_analytics_service.h"

#include "engine/core/backend.h"
#include "platform/admost/admost.h"
#include "sdk/foundation/bridges/qv_admost_bridge.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {

void AdmostAnalyticsService::OnInitialize(ResultCallback setResult) {
  // Must be stored before either handler is registered, since both call it.
  resultCallback = std::move(setResult);
  // The shared context may have expired long ago, which must not fail a service whose bridge is up.
  if (!QVAdmostBridge::Ready()) {
    TimeoutManager::StartListeningForTimeout(TimeoutManager::kInitializationContext,
                                             {this, &AdmostAnalyticsService::OnBridgeTimeout});
  }
  QVAdmostBridge::WhenInitialized({this, &AdmostAnalyticsService::OnBridgeInitialized});
}

// Stops the timeout first, so that a failure cannot follow the success. The object and method
// given must match those used to start listening.
void AdmostAnalyticsService::OnBridgeInitialized() {
  TimeoutManager::StopListeningForTimeout(TimeoutManager::kInitializationContext,
                                          {this, &AdmostAnalyticsService::OnBridgeTimeout});
  resultCallback(InitializationResult::Initialized);
}

// The bridge handler stays registered, so a bridge that comes up later still reports `Initialized`
// after this failure.
void AdmostAnalyticsService::OnBridgeTimeout() {
  Logger().Info("Initialized with failure. Reason: Timeout");
  resultCallback(InitializationResult::FailedToInitialize);
}

void AdmostAnalyticsService::SendCustom(const std::string&, const EventParameters&) {
  // The warning waits for the start like a real send would, and the event itself is dropped.
  WhenInitialized({this, [this] { Logger().Warn("Sending custom events is not available"); }}, "SendCustom");
}

void AdmostAnalyticsService::TrackAdmobRevenue(const std::string& adFormat, double revenue,
                                               const std::string& placementId, const std::string& adUnitId) {
  // "MREC" is sent as `BANNER`. Other formats must match a name of the enum, and one that does not
  // is logged and its revenue is not sent. The call goes to Admost at once, without
  // `WhenInitialized`.
  const std::optional<platform::AdmostAdFormat> format =
      adFormat == "MREC" ? platform::AdmostAdFormat::BANNER : ParseEnum<platform::AdmostAdFormat>(adFormat);
  if (!format)
    return LogExtensions::Error(this,
                                adFormat + " is not recognized. Failed to send admob mediation revenue.");
  Backend<platform::IAdmost>::Get().TrackAdmobMediationRevenue(*format, revenue, placementId, adUnitId);
}

}  // namespace morvane::sdk
