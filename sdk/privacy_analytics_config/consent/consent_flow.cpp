/*
 * Takes the module from its initialization request to a reported result through a chain of
 * callbacks: the privacy policy first, then the registered platform if there is one, then a prompt
 * if one is still needed. The routes meet in FinishInitialization, and a stored answer other than
 * Unknown cuts them short through FinishIfConsentIsKnown. Both prompts share promptOpenedAt, which
 * is set on opening and read by StopPromptClock on closing. Consent updates from the platform
 * arrive beside this chain: they refresh the saved copy and tell listeners, but do not end the
 * start.
 */
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/consent_prompt_view_base.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"

// The consent module's start: through the platform's form, through the default popup, or through neither.
namespace morvane::sdk {

// The callback is kept before anything else, because the later steps end by calling it, possibly
// after this method has returned.
void DataUsageConsentManager::OnInitialize(ResultCallback setResult) {
  resultCallback = std::move(setResult);
  Globarin::Instance()->Initialize();
  if (!PrivacyPolicy::Ready()) {
    Logger().Warn(
        "PrivacyPolicy is required for DataUsageConsentManager. Will continue after PrivacyPolicy "
        "initialization");
  }
  PrivacyPolicy::WhenReady({this, &DataUsageConsentManager::InitializeService});
}

// The parameter is unnamed because the flow goes on the same way whatever result the privacy
// policy reports.
void DataUsageConsentManager::InitializeService(InitializationResult) {
  Logger().InfoFormat("User Response: {0}", EnumName(UserConsent()));
  if (!service) {
    Logger().Warn("No service registered. Continuing with default consent flow...");
    return StartDefaultConsentFlow();
  }

  IDataUsageConsentService& platform = *service;
  Logger().Debug("Initializing Service: " + TypeName(typeid(platform)));
  // Subscribed before Initialize, so that an update raised while the platform is starting is not
  // missed.
  platform.ConsentUpdated().Add(this, &DataUsageConsentManager::OnServiceConsentUpdated);
  platform.Initialize();
  platform.WhenReady({this, &DataUsageConsentManager::OnServiceAnswered});
}

void DataUsageConsentManager::OnServiceAnswered(InitializationResult result) {
  if (result == InitializationResult::FailedToInitialize) {
    Logger().Warn("Service failed to initialize. Continuing with default consent flow...");
    // The platform has no answers to give, so the strings of an earlier run are parsed to let the
    // copy stand in for it.
    copy.ParseSaved();
    return StartDefaultConsentFlow();
  }

  Logger().DebugFormat("Consent required from CMP: {0}", TrueOrFalse(ShouldCollectConsentFromCmp()));
  Logger().DebugFormat("Consent collected from CMP: {0}",
                       TrueOrFalse(IsConsentRequiredInThisLocationFromCmp()));
  // Asked before the stored answer is looked at: with Yes stored from an earlier run, a platform
  // that wants consent again still shows its form.
  if (ShouldCollectConsentFromCmp()) {
    Logger().Debug("Consent required from CMP. Starting CMP Consent Flow...");
    return StartCmpConsentFlow();
  }
  if (FinishIfConsentIsKnown("")) return;
  Logger().Debug(
      "Consent not required from CMP and UserConsent is unknown. Starting Default Consent Flow...");
  StartDefaultConsentFlow();
}

void DataUsageConsentManager::OnServiceConsentUpdated() {
  // The copy is refreshed before the event is raised, so that listeners who ask again at once do
  // not get the old choices.
  copy.Update(*service);
  Logger().Debug("TCString: " + copy.TcString());
  Logger().Debug("ACString: " + copy.AcString());
  ConsentUpdated.Raise();
}

void DataUsageConsentManager::StartCmpConsentFlow() {
  Logger().Debug("CMP Consent Flow started");
  Logger().Debug("Showing Basic Consent Form...");
  promptOpenedAt = Time::Real();
  // The handler must be in place before the form is shown, since nothing else on this route
  // finishes the start.
  AddBasicConsentFormClosed({this, &DataUsageConsentManager::OnBasicConsentFormClosed});
  ShowBasicConsentForm();
}

void DataUsageConsentManager::OnBasicConsentFormClosed() {
  // Removed on the first closing, so that a form opened later through ShowBasicConsentForm does
  // not finish the initialization again.
  RemoveBasicConsentFormClosed({this, &DataUsageConsentManager::OnBasicConsentFormClosed});
  Logger().DebugFormat("Basic Consent Form closed. Duration: {0} seconds", StopPromptClock());
  if (FinishIfConsentIsKnown("Before CMP, ")) return;

  // This says only that the user has been asked. The choices themselves came as a consent update.
  SetUserConsent(UserResponse::Yes);
  Logger().Debug("ATT is not required. Finishing initialization...");
  FinishInitialization();
}

void DataUsageConsentManager::StartDefaultConsentFlow() {
  Logger().Debug("Default Consent Flow started");
  // The lookup starts even when the user has already answered, because its failure decides the
  // result in FinishInitialization.
  if (!service || !service->CurrentArea()) {
    Logger().Debug("Current Area is not determined yet. Fetching GDPR status...");
    lookup.Start();
  }
  if (FinishIfConsentIsKnown("")) return;

  Logger().Debug("ATT is not required. Opening Default Popup...");
  Logger().Debug("Opening Default Popup...");
  EngineMainThreadDispatcher::Enqueue({this, [this] {
                                         // Nobody can dismiss a popup that did not open.
                                         if (!Guarded(this, [this] { OpenDefaultPopup(); }))
                                           FinishInitialization();
                                       }});
}

void DataUsageConsentManager::OpenDefaultPopup() {
  const Ref<SceneObject> popup = Config().defaultPopupTemplate.Instantiate();
  // A scene change must not take the popup away, or its dismissal would never come to finish the
  // start.
  popup->KeepAcrossScenes();
  const Ref<ConsentPromptViewBase> view = popup->Get<ConsentPromptViewBase>();
  view->Initialize();
  // Set after Initialize, so that the time spent preparing the popup does not count as the user's.
  promptOpenedAt = Time::Real();
  view->onPromptDismissed = {this, [this, popup] { OnDefaultPopupDismissed(*popup); }};
}

// No choice is stored here. The view does that itself, as DetailedConsentView::OnOk does before it
// closes; if the answer is still Unknown, the next default flow asks again.
void DataUsageConsentManager::OnDefaultPopupDismissed(SceneObject& popup) {
  Logger().InfoFormat("Dismissed at prompt instantiated at {0}. Duration: {1} seconds", "OpenDefaultPopup",
                      StopPromptClock());
  FinishInitialization();
  popup.Destroy();
}

// No counts as known just as Yes does. True means that the initialization has been finished here,
// so the caller must return at once.
bool DataUsageConsentManager::FinishIfConsentIsKnown(std::string_view logPrefix) {
  if (UserConsent() == UserResponse::Unknown) return false;
  Logger().Debug(fmt::format("{}UserConsent is already given: {}. Finishing initialization...", logPrefix,
                             EnumName(UserConsent())));
  FinishInitialization();
  return true;
}

void DataUsageConsentManager::FinishInitialization() {
  // Only a failed area lookup makes the module report failure. A platform that failed does not do
  // so by itself.
  resultCallback(lookup.Failed() ? InitializationResult::FailedToInitialize
                                 : InitializationResult::Initialized);
}

double DataUsageConsentManager::StopPromptClock() {
  // A prompt opened at 12.0 and closed at 15.5 returns 3.5, and raises an earlier total of 2.0 to
  // 5.5.
  const double seconds = Time::Real() - promptOpenedAt;
  userResponseDuration += seconds;
  return seconds;
}

}  // namespace morvane::sdk
