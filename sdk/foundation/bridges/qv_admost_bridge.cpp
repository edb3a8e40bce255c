/*
 * Takes the Admost SDK from settled consent to a running state through a chain of callbacks:
 * OnInitialize waits for consent, StartSdk checks the config and starts the SDK, OnInitialized
 * reports the outcome, and OnAdjustId passes on Adjust's id. Success is reported through the
 * stored `initEvent`, failures through Fail.
 */
#include "sdk/foundation/bridges/qv_admost_bridge.h"

#include "engine/core/backend.h"
#include "platform/adjust/adjust.h"
#include "platform/admost/admost.h"
#include "sdk/foundation/bridges/admost_config.h"
#include "sdk/foundation/framework/managers/on_main_thread.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kAdmostTemplateId = "Rg9sOJre7-zqyN";

std::string Flag(bool value) {
  return value ? "1" : "0";
}

}  // namespace

void QVAdmostBridge::OnInitialize(ResultCallback setResult) {
  // Kept in a member because success is known two callbacks later, in OnInitialized, which is not
  // handed the callback.
  initEvent = std::move(setResult);
  DataUsageConsentManager::WaitForConsent("QVAdmostBridge", Logger(), {this, &QVAdmostBridge::StartSdk});
}

void QVAdmostBridge::StartSdk() {
  const Ref<AdmostConfig> config = QVUtility::LoadConfig<AdmostConfig>();
  // A missing config and an empty Android id fail with the same reason; the log line below marks
  // the second case.
  if (!config) return Fail(FailureReason::InvalidConfig);
  if (config->androidAppId.empty()) {
    Logger().Error("Application ID is invalid!");
    return Fail(FailureReason::InvalidConfig);
  }

  const UserResponse consent = DataUsageConsentManager::GetConsent(kAdmostTemplateId);
  const Area area = DataUsageConsentManager::CurrentArea();
  Logger().Info("Admost consent: " + EnumName(consent));

  // The flags that Admost takes as text go through Flag. In California, for example, subjectToGdpr
  // is "0" and subjectToCcpa is "1"; in an area that is neither, both are "0".
  platform::AdmostStartConfig start{.applicationIdAndroid = config->androidAppId,
                                    .isUserChild = Flag(*isChildApp),
                                    .isHuaweiApp = config->isHuaweiApp,
                                    .isApiHttps = config->isApiHttps,
                                    .subjectToGdpr = Flag(area == Area::EuropeEconomicArea),
                                    .subjectToCcpa = Flag(area == Area::California)};
  // With no known answer the field stays unset, so that silence is not sent as a refusal. Yes
  // sends "1", any other known answer "0".
  if (consent != UserResponse::Unknown) start.userConsent = Flag(consent == UserResponse::Yes);
  Backend<platform::IAdmost>::Get().Start(start, OnMainThread(this, &QVAdmostBridge::OnInitialized));
}

void QVAdmostBridge::OnInitialized(bool initialized, std::string errorMessage) {
  if (!initialized) {
    Logger().Error("OnInitialized: " + errorMessage);
    return Fail(FailureReason::ThirdParty);
  }
  Logger().Info("OnInitialized");
  initEvent(InitializationResult::Initialized);
  // Asked for after a successful start, so the id reaches a running SDK. Those who wait for the
  // bridge have been told already and do not wait for the id.
  Backend<platform::IAdjust>::Get().GetAdid(OnMainThread(this, &QVAdmostBridge::OnAdjustId));
}

void QVAdmostBridge::OnAdjustId(std::string id) {
  Backend<platform::IAdmost>::Get().SetAdjustUserId(id);
  Logger().Debug("Admost SDK adjust user id: " + id);
}

}  // namespace morvane::sdk
