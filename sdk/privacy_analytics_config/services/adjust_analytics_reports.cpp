/*
 * Turns what Adjust reports into stored state, user properties and debug lines. Attribution
 * arrives either as a change callback or as the answer to `GetAttribution`, and both paths end in
 * `StoreAttribution`, which fills the field that waiting callers poll. Only the change callback
 * also runs the app's delegate, saves the tracker to preferences and passes it to Firebase. The
 * saved copy lets `SendSavedTracker` repeat it at a later start. Session and event outcomes are
 * only logged.
 */
#include "engine/core/backend.h"
#include "engine/core/preferences.h"
#include "platform/adjust/adjust.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/services/adjust_analytics_service.h"

// What Adjust reports back: the player's attribution, and how sessions and events fared.
namespace morvane::sdk {
namespace {

constexpr std::string_view kTrackerNameKey = "__trackerName__";
constexpr std::string_view kTrackerTokenKey = "__trackerToken__";
constexpr const char* kTrackerNameProperty = "trackerName";
constexpr const char* kTrackerTokenProperty = "trackerToken";
constexpr double kAttributionPollSeconds = 0.1;

// Calls back only if Firebase's first answer is a success.
void WhenFirebaseStarts(Callback<IFirebaseAnalyticsService&> use) {
  // With no Firebase service registered, the callback is dropped without a log line. The lambda
  // holds its own reference, so the service is still there when the answer comes.
  const Ref<IFirebaseAnalyticsService> firebase = Sorvex::Service<IFirebaseAnalyticsService>();
  if (!firebase) return;
  firebase->WhenReady([firebase, use = std::move(use)](InitializationResult result) {
    if (result == InitializationResult::Initialized) use(*firebase);
  });
}

// A key that was never saved sends nothing, so a first run does not set the property to an empty
// text.
void SetSavedProperty(IFirebaseAnalyticsService& firebase, const char* property, std::string_view key) {
  if (Preferences::Has(key)) firebase.SetUserProperty(property, Preferences::GetString(key));
}

void LogIfGiven(ILog& log, const std::string& label, const std::optional<std::string>& value) {
  if (value) log.Debug(label + ": " + *value);
}

void LogHeading(ILog& log, std::string_view outcome, const platform::AdjustResponse& response) {
  log.Debug(outcome);
  LogIfGiven(log, "Message", response.message);
  LogIfGiven(log, "Timestamp", response.timestamp);
  LogIfGiven(log, "Adid", response.adid);
}

void LogEventOutcome(ILog& log, std::string_view outcome, const platform::AdjustResponse& response) {
  LogHeading(log, outcome, response);
  LogIfGiven(log, "EventToken", response.eventToken);
  LogIfGiven(log, "CallbackId", response.callbackId);
  LogIfGiven(log, "JsonResponse", response.jsonResponse);
}

}  // namespace

// Repeats the tracker saved by an earlier `OnAttributionChanged`. The preferences are read inside
// the queued action, so it sends what is saved when the queue runs, not what was saved at the
// call.
void AdjustAnalyticsService::SendSavedTracker() {
  WhenFirebaseStarts([](IFirebaseAnalyticsService& firebase) {
    // The service lasts for the run, as does the dispatcher's queue.
    EngineMainThreadDispatcher::Enqueue([&firebase] {
      SetSavedProperty(firebase, kTrackerNameProperty, kTrackerNameKey);
      SetSavedProperty(firebase, kTrackerTokenProperty, kTrackerTokenKey);
    });
  });
}

// Makes a new shared object each time, so a caller that already got an attribution keeps the one
// it was given.
void AdjustAnalyticsService::StoreAttribution(platform::AdjustAttribution attribution) {
  attributionInfo = std::make_shared<AttributionInfo>(std::move(attribution));
}

// The attribution is stored first because the delegate is handed the stored object. The parameter
// is copied into the store, not moved, since its tracker fields are still needed below.
void AdjustAnalyticsService::OnAttributionChanged(platform::AdjustAttribution attribution) {
  StoreAttribution(attribution);
  Guarded(this, [this] { attributionChangedDelegate(*attributionInfo); });

  // Saved before Firebase is asked for, so the tracker is kept for the next start even if Firebase
  // fails or is absent now.
  Preferences::SetString(kTrackerNameKey, attribution.trackerName);
  Preferences::SetString(kTrackerTokenKey, attribution.trackerToken);
  WhenFirebaseStarts([attribution](IFirebaseAnalyticsService& firebase) {
    firebase.SetUserProperty(kTrackerTokenProperty, attribution.trackerToken);
    firebase.SetUserProperty(kTrackerNameProperty, attribution.trackerName);
  });
}

// Asks Adjust afresh on each call, but the task finishes with whichever attribution is stored
// first, be it this answer, an earlier one or a change callback.
Task<Attribution> AdjustAnalyticsService::GetAttribution() {
  Backend<platform::IAdjust>::Get().GetAttribution(
      OnMainThread(this, &AdjustAnalyticsService::StoreAttribution));
  const Promise<Attribution> promise;
  Routines::Start(*this, AwaitAttribution(promise));
  return promise.GetTask();
}

// Compares pointers, not contents: any stored attribution ends the wait, even one with empty
// fields. Until then it looks again every 0.1 seconds of real time, and the task stays open. The
// promise is taken by value, so the coroutine keeps its own copy after `GetAttribution` returns.
Routine AdjustAnalyticsService::AwaitAttribution(Promise<Attribution> promise) {
  while (attributionInfo == NullAttribution::Instance()) co_await RealSeconds(kAttributionPollSeconds);
  promise.Set(attributionInfo);
}

void AdjustAnalyticsService::OnSessionSuccess(platform::AdjustResponse response) {
  LogHeading(Logger(), "Session tracked successfully!", response);
  LogIfGiven(Logger(), "JsonResponse", response.jsonResponse);
}

void AdjustAnalyticsService::OnSessionFailure(platform::AdjustResponse response) {
  LogHeading(Logger(), "Session tracking failed!", response);
  Logger().Debug("WillRetry: " + TrueOrFalse(response.willRetry));
  LogIfGiven(Logger(), "JsonResponse", response.jsonResponse);
}

void AdjustAnalyticsService::OnEventSuccess(platform::AdjustResponse response) {
  LogEventOutcome(Logger(), "Event tracked successfully!", response);
}

void AdjustAnalyticsService::OnEventFailure(platform::AdjustResponse response) {
  LogEventOutcome(Logger(), "Event tracking failed!", response);
  Logger().Debug("WillRetry: " + TrueOrFalse(response.willRetry));
}

}  // namespace morvane::sdk
