/*
 * Starts the Usercentrics platform and turns its answers into the fields and events of the consent
 * service. OnInitialize ends either in OnError, which fails the start, or in OnReady, which stores
 * the status, reads the area and starts the coroutine ReadStringsAndReport. That coroutine waits
 * for the TCF data, fills in the consent strings, subscribes to later changes and then reports
 * success. From then on OnConsentUpdated replaces the strings and passes the answers to
 * ApplyConsents, which rebuilds the consent map and raises the event for it.
 */
#include "sdk/privacy_analytics_config/services/usercentrics_service.h"

#include "engine/core/backend.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/services/usercentrics_service_config.h"

namespace morvane::sdk {
namespace {

using Self = UsercentricsDataUsageConsentService;

// The pause between two looks at the pending TCF data, about six looks a second.
constexpr double kTcfPollSeconds = 0.167;

platform::IUsercentrics& Usercentrics() {
  return Backend<platform::IUsercentrics>::Get();
}

Ref<UsercentricsDataUsageConsentServiceConfig> Settings() {
  return QVUtility::LoadConfig<UsercentricsDataUsageConsentServiceConfig>();
}

// A variant other than CCPA and TCF counts as Safe, so a new variant with rules of its own needs a
// case here.
Area AreaOf(platform::UsercentricsVariant variant) {
  if (variant == platform::UsercentricsVariant::CCPA) return Area::California;
  return variant == platform::UsercentricsVariant::TCF ? Area::EuropeEconomicArea : Area::Safe;
}

}  // namespace

Ref<Asset> Self::ServiceConfig() const {
  return Settings();
}

// The callback is kept in a field because success is reported much later, at the end of
// ReadStringsAndReport.
void Self::OnInitialize(ResultCallback setResult) {
  resultCallback = std::move(setResult);
  if (!InternetConnectionManager::IsReachable()) return Fail(FailureReason::NoInternet);
  if (!Settings()) return Fail(FailureReason::InvalidConfig);

  // An exception thrown here, also while the arguments are built, ends as a ThirdParty failure,
  // the same reason that OnError gives.
  try {
    Usercentrics().Initialize(
        {"Usercentrics", Settings()->RulesetID(), Settings()->SettingsID(), Settings()->options},
        OnMainThread(this, &Self::OnReady), OnMainThread(this, &Self::OnError));
  } catch (...) {
    LogExtensions::Log(std::current_exception(), "Error occurred while initializing Usercentrics");
    Fail(FailureReason::ThirdParty);
  }
}

void Self::OnError(std::string message) {
  Logger().Error(message);
  Fail(FailureReason::ThirdParty);
}

void Self::OnReady(platform::UsercentricsReadyStatus newStatus) {
  // This must come first: the two consent queries logged below answer from the status, and the
  // coroutine later takes its consents from it.
  status = std::move(newStatus);
  Logger().DebugFormat("Consent required: {0}", TrueOrFalse(ShouldCollectConsent()));
  Logger().DebugFormat("Consent required in this location: {0}",
                       TrueOrFalse(IsConsentRequiredInThisLocation()));
  Logger().Debug("Country code: " + status.countryCode);
  Logger().Debug("Region code: " + status.regionCode);
  ReadArea();
  Routines::Start(*this, ReadStringsAndReport());
}

void Self::ReadArea() {
  // Without CMP data currentArea keeps what it had, which is empty on a first start, and the start
  // goes on.
  if (const std::optional<platform::CmpData> data = Usercentrics().GetCmpData()) {
    currentArea = AreaOf(data->activeVariant);
  } else {
    Logger().Warn("CMP Data is null");
  }
  Logger().Debug("Current area: " + (currentArea ? EnumName(*currentArea) : "Unknown"));
}

Routine Self::ReadStringsAndReport() {
  const Promise<platform::TCFData> tcfData;
  // The callback holds a copy of the promise, and the loop below sees its result through the
  // shared state. No consent string is read before that result is there.
  Usercentrics().GetTCFData([tcfData](platform::TCFData data) { tcfData.Set(std::move(data)); });
  while (!tcfData.GetTask().Done()) co_await RealSeconds(kTcfPollSeconds);

  tcString = tcfData.GetTask().Result().tcString;
  if (const auto data = Usercentrics().GetAdditionalConsentModeData()) acString = data->acString;
  if (const auto data = Usercentrics().GetUSPData()) uspString = data->uspString;
  // Answers given earlier are applied when the location requires consent and no new answer is due.
  // If one is due, the map stays empty until OnConsentUpdated brings it.
  if (!ShouldCollectConsent() && IsConsentRequiredInThisLocation()) ApplyConsents(status.consents);

  Usercentrics().SubscribeOnConsentUpdated(OnMainThread(this, &Self::OnConsentUpdated));
  Usercentrics().SubscribeOnConsentMediation(OnMainThread(this, &Self::OnConsentMediation));
  // Success is reported last, so whoever hears of it finds the strings filled in and the
  // subscriptions made.
  resultCallback(InitializationResult::Initialized);
}

void Self::OnConsentUpdated(platform::UsercentricsUpdatedConsentEvent event) {
  Logger().Debug("Controller ID: " + event.controllerId);
  Logger().Debug("TC String: " + event.tcString.value_or("null"));
  Logger().Debug("AC String: " + event.acString.value_or("null"));
  Logger().Debug("USP String: " + event.uspString.value_or("null"));
  // A string missing from the event empties the field instead of leaving the old value; the word
  // "null" goes to the log alone.
  tcString = event.tcString.value_or("");
  acString = event.acString.value_or("");
  uspString = event.uspString.value_or("");
  ApplyConsents(event.consents);
}

void Self::OnConsentMediation(platform::UsercentricsMediationEvent event) {
  if (event.applied) Logger().Debug("Consent mediation event: " + ToIndentedJson(event));
}

void Self::ApplyConsents(const platform::UsercentricsConsents& consents) {
  consentMap.clear();
  // A null list counts as an empty one. An entry starts as true and is ANDed with each answer:
  // true then false for one template gives false, and so does false then true.
  for (const auto& consent : consents.value_or(platform::UsercentricsConsents::value_type())) {
    // Of two answers for one template, the refusal counts.
    consentMap.try_emplace(consent.templateId, true).first->second &= consent.status;
  }
  // Raised once the map is complete, and before the early returns below, so listeners also hear of
  // a change to no consents at all.
  consentUpdated.Raise();

  if (!consents) return Logger().Debug("Consents are null");
  if (consents->empty()) return Logger().Debug("Consents are empty");
  Logger().DebugFormat("Consents ({0}):", consents->size());
  for (const auto& consent : *consents) Logger().Debug(ToIndentedJson(consent));
}

void Self::ShowBasicConsentForm() {
  Logger().Debug("Showing first layer...");
  Usercentrics().ShowFirstLayer(OnMainThread(this, &Self::OnFirstLayerClosed));
}

void Self::OnFirstLayerClosed() {
  Logger().Debug("First layer closed.");
  basicConsentFormClosed.Raise();
}

void Self::ShowAdvancedConsentForm() {
  Logger().Debug("Showing second layer...");
  const platform::UsercentricsOptions& options = Settings()->options;
  Usercentrics().ShowSecondLayer({.androidWindowFullscreen = true,
                                  .androidStatusBarColor = options.androidStatusBarColor,
                                  .androidDisableSystemBackButton = options.androidDisableSystemBackButton,
                                  .showCloseButton = true},
                                 OnMainThread(this, &Self::OnSecondLayerClosed));
}

void Self::OnSecondLayerClosed() {
  Logger().Debug("Second layer closed.");
  advancedConsentFormClosed.Raise();
}

void Self::LogTCFData() {
  // TCF data comes through a callback, so it is logged later; the AC and USP data below are
  // returned at once, and nothing is logged when there are none.
  Usercentrics().GetTCFData(OnMainThread(this, &Self::OnTcfDataToLog));
}

void Self::OnTcfDataToLog(platform::TCFData data) {
  Logger().Debug("TCF Data:\n" + ToIndentedJson(data));
}

void Self::LogACData() {
  if (const auto data = Usercentrics().GetAdditionalConsentModeData())
    Logger().Debug("AC Data:\n" + ToIndentedJson(*data));
}

void Self::LogUSPData() {
  if (const auto data = Usercentrics().GetUSPData()) Logger().Debug("USP Data:\n" + ToIndentedJson(*data));
}

}  // namespace morvane::sdk
