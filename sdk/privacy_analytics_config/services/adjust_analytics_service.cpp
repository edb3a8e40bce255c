/*
 * Starts the Adjust SDK and then keeps it in step with the app. `OnInitialize` checks the config,
 * passes on deep links, starts the SDK with its callbacks and applies the consents. After that it
 * follows pauses, reachability and consent updates through subscriptions that each lead to a small
 * handler. The config is loaded anew wherever it is needed and is not held in a field.
 */
#include "sdk/privacy_analytics_config/services/adjust_analytics_service.h"

#include "engine/core/backend.h"
#include "engine/io/deep_links.h"
#include "platform/adjust/adjust.h"
#include "platform/facebook/facebook.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/services/adjust_consent.h"

// The service's start, and what it follows afterwards. Its events are in `adjust_analytics_sends.cpp`, and
// what Adjust reports back is in `adjust_analytics_reports.cpp`.
namespace morvane::sdk {
namespace {

using Self = AdjustAnalyticsService;

platform::IAdjust& Adjust() {
  return Backend<platform::IAdjust>::Get();
}

// Can be null. Only `OnInitialize` checks for that, and the other users rely on running after its
// check has passed.
Ref<AdjustAnalyticsServiceConfig> Settings() {
  return QVUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
}

}  // namespace

void AdjustAnalyticsService::OnInitialize(ResultCallback setResult) {
  // Stops before any subscription or SDK call, so a service without a token leaves no handlers
  // behind.
  if (!Settings() || Settings()->AppToken().empty()) {
    Logger().Error("App Token is invalid.");
    return Fail(FailureReason::InvalidConfig);
  }

  DeepLinks::Activated.Add(this, &Self::ProcessDeeplink);
  // The subscription hears of later links, so the one that launched the app is read separately.
  if (!DeepLinks::LaunchUrl().empty()) ProcessDeeplink(DeepLinks::LaunchUrl());
  StartSdk();
  ApplyConsents();

  PauseStateManager::Paused().Subscribe({this, &Self::OnPausedChanged});
  InternetConnectionManager::NetworkReachabilityChanged.Add(this, &Self::OnReachabilityChanged);
  // The reachability event tells of changes, so a start without a network has to be handled here.
  if (!InternetConnectionManager::IsReachable()) Adjust().SwitchToOfflineMode();

  setResult(InitializationResult::Initialized);
  // Consents were already applied once above. This repeats the whole set on every update.
  DataUsageConsentManager::ConsentUpdated.Add(this, &Self::ApplyConsents);
  SendSavedTracker();
}

void AdjustAnalyticsService::StartSdk() {
  platform::AdjustConfig config = Settings()->SdkConfig();
  // A blank Facebook app id leaves the config's own value untouched.
  if (const std::string appId = Backend<platform::IFacebook>::Get().AppId(); !IsBlankText(appId)) {
    Logger().Debug("Setting Facebook App Id: " + appId);
    config.facebookAppId = appId;
  }
  // Every callback must be in place before `InitSdk`, which takes the config away by move.
  config.eventSuccess = OnMainThread(this, &Self::OnEventSuccess);
  config.eventFailure = OnMainThread(this, &Self::OnEventFailure);
  config.sessionSuccess = OnMainThread(this, &Self::OnSessionSuccess);
  config.sessionFailure = OnMainThread(this, &Self::OnSessionFailure);
  config.deferredDeeplink = OnMainThread(this, &Self::OnDeferredDeeplink);
  config.attributionChanged = OnMainThread(this, &Self::OnAttributionChanged);
  Adjust().InitSdk(std::move(config));
}

void AdjustAnalyticsService::ApplyConsents() {
  ApplyAdjustConsents(Settings()->partnerSharingDictonary, Logger());
}

void AdjustAnalyticsService::ProcessDeeplink(const std::string& url) {
  Adjust().ProcessDeeplink(url);
}

void AdjustAnalyticsService::OnPausedChanged(bool atSubscription, const bool& paused) {
  // The subscription may report the current state at once, and that first report is skipped so
  // that Adjust hears only of real changes.
  if (!atSubscription) paused ? Adjust().OnPause() : Adjust().OnResume();
}

void AdjustAnalyticsService::OnReachabilityChanged(NetworkReachability reachability) {
  // Every state other than `NotReachable` counts as online, so a switch between two kinds of
  // network calls `SwitchBackToOnlineMode` again.
  reachability == NetworkReachability::NotReachable ? Adjust().SwitchToOfflineMode()
                                                    : Adjust().SwitchBackToOnlineMode();
}

void AdjustAnalyticsService::OnDeferredDeeplink(std::string url) {
  // An empty link is ignored. Any other is logged, but becomes an event only when the config's
  // `deeplink` flag is set.
  if (url.empty()) return;
  if (Settings()->deeplink) OnDeeplink(url);
  Logger().Debug("Deeplink URL: " + url);
}

}  // namespace morvane::sdk
