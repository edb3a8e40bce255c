/*
 * Brings the Firebase service up and passes the user's consents on. OnInitialize stores the result
 * callback and waits for the bridge; OnBridgeAnswered then asks Adjust for its id, applies the
 * consents, reports the start and subscribes to consent changes. From then on ApplyConsents runs
 * again with each update, reading every answer afresh.
 */
#include "sdk/privacy_analytics_config/services/firebase_analytics_service.h"

#include "engine/core/backend.h"
#include "platform/adjust/adjust.h"
#include "platform/firebase/firebase_analytics.h"
#include "sdk/foundation/bridges/qv_firebase_bridge.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/services/google_consent.h"

// The service's start and its consents. Its events are in `firebase_analytics_sends.cpp`.
namespace morvane::sdk {
namespace {

using platform::ConsentStatus;
using platform::ConsentType;

// The key under which the consent for analytics collection is looked up.
constexpr std::string_view kFirebaseTemplateId = "diWdt4yLB";

platform::IFirebaseAnalytics& Analytics() {
  return Backend<platform::IFirebaseAnalytics>::Get();
}

// Anything but a clear Yes counts as denied.
ConsentStatus StatusOf(UserResponse response) {
  return response == UserResponse::Yes ? ConsentStatus::Granted : ConsentStatus::Denied;
}

}  // namespace

void FirebaseAnalyticsService::OnInitialize(ResultCallback setResult) {
  resultCallback = std::move(setResult);
  Logger().DebugFormat("Firebase ready: {0}", TrueOrFalse(QVFirebaseBridge::Ready()));
  // The timeout covers the wait for the bridge, so a bridge that is ready already needs none.
  if (!QVFirebaseBridge::Ready()) StartTimeout(TimeoutManager::kInitializationContext);
  QVFirebaseBridge::WhenReady({this, &FirebaseAnalyticsService::OnBridgeAnswered});
}

void FirebaseAnalyticsService::OnBridgeAnswered(InitializationResult result) {
  StopTimeout(TimeoutManager::kInitializationContext);
  if (result == InitializationResult::FailedToInitialize) return Fail(FailureReason::ThirdParty);

  try {
    // The id arrives through a callback brought to the main thread. The start does not wait for
    // it, so events may go out before the user id is set.
    Backend<platform::IAdjust>::Get().GetAdid(OnMainThread(this, &FirebaseAnalyticsService::OnAdjustId));
    // Consents go in before the start is reported, so that sends kept until then follow the user's
    // choice.
    ApplyConsents();
    resultCallback(InitializationResult::Initialized);
    DataUsageConsentManager::ConsentUpdated.Add(this, &FirebaseAnalyticsService::ApplyConsents);
  } catch (...) {
    LogExtensions::Log(std::current_exception(), "Error occurred while initializing firebase");
    Fail(FailureReason::ThirdParty);
  }
}

void FirebaseAnalyticsService::OnAdjustId(std::string id) {
  SetUserId(id);
  Logger().Debug("Firebase user id set to: " + id);
}

void FirebaseAnalyticsService::ApplyConsents() {
  const UserResponse collection = DataUsageConsentManager::GetConsent(kFirebaseTemplateId);
  Analytics().SetAnalyticsCollectionEnabled(collection == UserResponse::Yes);
  Logger().Debug("Firebase analytics collection enabled: " + EnumName(collection));

  // The four answers are read first and handed over in one call, so Firebase gets them together.
  const UserResponse analyticsStorage = google_consent::AnalyticsStorage();
  const UserResponse adStorage = google_consent::AdStorage();
  const UserResponse adUserData = google_consent::AdUserData();
  const UserResponse adPersonalization = google_consent::AdPersonalization();
  Analytics().SetConsent({{ConsentType::AnalyticsStorage, StatusOf(analyticsStorage)},
                          {ConsentType::AdStorage, StatusOf(adStorage)},
                          {ConsentType::AdUserData, StatusOf(adUserData)},
                          {ConsentType::AdPersonalization, StatusOf(adPersonalization)}});
  // These entries show the user's answer itself, not the granted or denied status made from it.
  Logger().Debug("Firebase consent for analytics storage: " + EnumName(analyticsStorage));
  Logger().Debug("Firebase consent for ad storage: " + EnumName(adStorage));
  Logger().Debug("Firebase consent for ad user data: " + EnumName(adUserData));
  Logger().Debug("Firebase consent for ad personalization: " + EnumName(adPersonalization));
}

// Unlike the sends, this is not kept for later: an exception from the backend reaches the caller.
void FirebaseAnalyticsService::SetUserId(const std::string& userId) {
  Analytics().SetUserId(userId);
}

void FirebaseAnalyticsService::SetUserProperty(const std::string& property, const std::string& value) {
  Analytics().SetUserProperty(property, value);
}

}  // namespace morvane::sdk
