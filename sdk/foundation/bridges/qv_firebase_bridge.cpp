/*
 * Checks Firebase's dependencies in a coroutine, publishes the default app and reports the result.
 * Crash collection follows the consent manager: it is set once consent is ready and again on each
 * update. Adjust's id becomes the crash reporter's user id through a callback of its own, so it
 * may arrive before or after the consent.
 */
#include "sdk/foundation/bridges/qv_firebase_bridge.h"

#include "engine/core/backend.h"
#include "platform/adjust/adjust.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kCrashlyticsTemplateId = "gJ1J5il8L";

platform::IFirebase& Firebase() {
  return Backend<platform::IFirebase>::Get();
}

}  // namespace

void QVFirebaseBridge::OnInitialize(ResultCallback setResult) {
  Routines::Start(*this, StartFirebase(std::move(setResult)));
}

Routine QVFirebaseBridge::StartFirebase(ResultCallback setResult) {
  try {
    const platform::DependencyStatus status = co_await Firebase().CheckAndFixDependenciesAsync();
    if (status == platform::DependencyStatus::Available) {
      // Stored before the result is reported, so a callback released by setResult can already read
      // the app through FirebaseApp().
      firebaseApp = Firebase().DefaultApp();
      Logger().Info("Firebase app initialization completed.");
      setResult(InitializationResult::Initialized);
    } else {
      Logger().Error("Firebase app init result: " + EnumName(status));
      Fail(FailureReason::ThirdParty);
    }
    SetUpCrashlytics();
  } catch (...) {
    LogExtensions::Log(std::current_exception(), "Failed to initialize Firebase SDK.");
    Fail(FailureReason::ThirdParty);
  }
}

void QVFirebaseBridge::SetUpCrashlytics() {
  // The manager's result is ignored: a failed start also leads to applying whatever answer
  // GetConsent gives. The present answer is applied first, and the subscription then covers later
  // changes.
  DataUsageConsentManager::WhenReady({this, [this](InitializationResult) {
                                        ApplyCrashlyticsConsent();
                                        DataUsageConsentManager::ConsentUpdated.Add(
                                            this, &QVFirebaseBridge::ApplyCrashlyticsConsent);
                                      }});
  Backend<platform::IAdjust>::Get().GetAdid(OnMainThread(this, &QVFirebaseBridge::OnAdjustId));
  Logger().Info("Crashlytics initialization completed.");
}

void QVFirebaseBridge::ApplyCrashlyticsConsent() {
  const UserResponse consent = DataUsageConsentManager::GetConsent(kCrashlyticsTemplateId);
  // Anything but Yes turns collection off, so an Unknown answer counts as a no, and a user who
  // withdraws consent switches it off at the next update.
  Firebase().SetCrashlyticsCollectionEnabled(consent == UserResponse::Yes);
  Logger().Debug("Crashlytics collection enabled: " + EnumName(consent));
}

void QVFirebaseBridge::OnAdjustId(std::string id) {
  Firebase().SetCrashlyticsUserId(id);
  Logger().Debug("Crashlytics user ID: " + id);
}

}  // namespace morvane::sdk
