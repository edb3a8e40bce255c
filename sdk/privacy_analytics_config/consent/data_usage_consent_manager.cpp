/*
 * Forwards static calls to the registered platform and keeps the user's answer in the preferences.
 * Without a platform, the queries give false or an empty string and the commands do nothing, so
 * callers need no check of their own. Other modules queue behind this one through WaitForConsent.
 */
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

#include "engine/core/preferences.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_debugger.h"

// What the module passes on to its platform or to the preferences. Its start is in `consent_flow.cpp`, and
// its answers are in `consent_answers.cpp`.
namespace morvane::sdk {
namespace {

// Answers from earlier runs are found under this key, so changing it would make those users count
// as not asked.
constexpr std::string_view kUserConsentKey = "userConsent";

}  // namespace

void DataUsageConsentManager::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

void DataUsageConsentManager::RegisterService(const Ref<IDataUsageConsentService>& newService) {
  if (!Service()) Instance().service = newService;
  // Read back after the check, so the log names the service that is kept, even when a second one
  // was just turned away.
  const IDataUsageConsentService& kept = *Service();
  Logger().Debug("Registering Service: " + TypeName(typeid(kept)));
}

// False can mean that no platform is registered, that it has not answered yet, or that consent is
// not required.
bool DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp() {
  return Service() && Service()->IsConsentRequiredInThisLocation();
}

bool DataUsageConsentManager::ShouldCollectConsentFromCmp() {
  return Service() && Service()->ShouldCollectConsent();
}

std::string DataUsageConsentManager::CountryCode() {
  return Service() ? Service()->CountryCode() : "";
}

std::string DataUsageConsentManager::RegionCode() {
  return Service() ? Service()->RegionCode() : "";
}

void DataUsageConsentManager::ShowBasicConsentForm() {
  if (Service()) Service()->ShowBasicConsentForm();
}

void DataUsageConsentManager::ShowAdvancedConsentForm() {
  if (Service()) Service()->ShowAdvancedConsentForm();
}

// A handler added before a platform is registered is dropped, not held for later.
void DataUsageConsentManager::AddBasicConsentFormClosed(Callback<> handler) {
  if (Service()) Service()->BasicConsentFormClosed().Add(std::move(handler));
}

void DataUsageConsentManager::RemoveBasicConsentFormClosed(const Callback<>& handler) {
  if (Service()) Service()->BasicConsentFormClosed().Remove(handler);
}

void DataUsageConsentManager::AddAdvancedConsentFormClosed(Callback<> handler) {
  if (Service()) Service()->AdvancedConsentFormClosed().Add(std::move(handler));
}

void DataUsageConsentManager::RemoveAdvancedConsentFormClosed(const Callback<>& handler) {
  if (Service()) Service()->AdvancedConsentFormClosed().Remove(handler);
}

UserResponse DataUsageConsentManager::UserConsent() {
  const auto stored = static_cast<UserResponse>(Preferences::GetInt(kUserConsentKey));
  // Only 1 (Yes) and 2 (No) are accepted. Another stored number, such as 7, reads as Unknown, so
  // that the user is asked instead of being given an answer that was never made.
  return stored == UserResponse::Yes || stored == UserResponse::No ? stored : UserResponse::Unknown;
}

void DataUsageConsentManager::SetUserConsent(UserResponse response) {
  // The enumerator's number is what is written, so reordering UserResponse would change the
  // meaning of answers already stored.
  Preferences::SetInt(kUserConsentKey, static_cast<int>(response));
  Logger().InfoFormat("Setting user consent as {0}", EnumName(response));
}

std::optional<Task<HttpResponse>> DataUsageConsentManager::StartWebRequest(const std::string& url) {
  if (IsBlankText(url)) return std::nullopt;
  return Http::Get(url);
}

void DataUsageConsentManager::WaitForConsent(std::string_view waiter, ILog& waiterLog, Callback<> goOn) {
  if (!Ready()) {
    waiterLog.Warn(
        fmt::format("DataUsageConsentManager is required for {}. Will continue after DataUsageConsentManager "
                    "initialization",
                    waiter));
  }
  // The result is dropped: the waiter goes on even if this module reports a failure, and has to
  // ask for the consent itself.
  WhenReady([goOn = std::move(goOn)](InitializationResult) { goOn(); });
}

}  // namespace morvane::sdk
