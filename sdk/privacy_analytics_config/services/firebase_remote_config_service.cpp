/*
 * Starts Firebase Remote Config and answers value lookups. Once the bridge is ready,
 * ConfigureFirebase runs the steps in order: settings if wanted, defaults, fetch, activation. Step
 * catches a failure and calls Abort, which sets the flag that skips activation, holds back the
 * Initialized result and sends GetValue to the module's own defaults. The timeout is armed and
 * disarmed through one pair of methods, so the several paths that end it do not stop it twice.
 */
#include "sdk/privacy_analytics_config/services/firebase_remote_config_service.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/backend.h"
#include "platform/firebase/firebase_remote_config.h"
#include "sdk/foundation/bridges/qv_firebase_bridge.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel_utility.h"

namespace morvane::sdk {
namespace {

platform::IFirebaseRemoteConfig& RemoteConfig() {
  return Backend<platform::IFirebaseRemoteConfig>::Get();
}

Ref<FirebaseRemoteConfigServiceConfig> Settings() {
  return QVUtility::LoadConfig<FirebaseRemoteConfigServiceConfig>();
}

// Arming and disarming both ask here, so the setting must not change in between, or the stop would
// name another context than the start.
std::string_view TimeoutContext() {
  return Settings()->customInitializationTimeoutContext ? FirebaseRemoteConfigService::kName
                                                        : TimeoutManager::kInitializationContext;
}

Task<> SetConfigSettings() {
  return RemoteConfig().SetConfigSettingsAsync({Settings()->fetchTimeout, Settings()->minimumFetchInterval});
}

// Firebase gets the module's defaults as text, whatever their type.
Task<> SetDefaults() {
  platform::RemoteTexts defaults;
  for (const auto& [key, value] : Nimbrel::DefaultRemoteVariables())
    defaults[key] = NimbrelUtility::TextOf(value);
  return RemoteConfig().SetDefaultsAsync(std::move(defaults));
}

// Without the custom setting no duration is passed, which leaves the choice to Firebase.
Task<> Fetch() {
  if (!Settings()->customFetchCacheDuration) return RemoteConfig().FetchAsync(std::nullopt);
  return RemoteConfig().FetchAsync(std::chrono::milliseconds(Settings()->fetchCacheDuration));
}

Task<> Activate() {
  return RemoteConfig().ActivateAsync();
}

template <class Narrow, class Wide>
Narrow Narrowed(Wide value) {
  // lowest() matters for float, whose min() is the smallest positive normal number and would
  // reject negatives. For an int32_t, 3000000000 is above 2147483647 and throws.
  if (value < std::numeric_limits<Narrow>::lowest() || value > std::numeric_limits<Narrow>::max())
    throw std::overflow_error(fmt::format("{} is too large for the field", value));
  return static_cast<Narrow>(value);
}

}  // namespace

void FirebaseRemoteConfigServiceConfig::Describe(Fields& fields) {
  fields.Optional("CustomConfigSettings", customConfigSettings);
  fields.Optional("fetchTimeout", fetchTimeout);
  fields.Optional("minimumFetchInterval", minimumFetchInterval);
  fields.Optional("CustomFetchCacheDuration", customFetchCacheDuration);
  fields.Optional("fetchCacheDuration", fetchCacheDuration);
  fields.Optional("CustomInitializationTimeoutContext", customInitializationTimeoutContext);
  fields.Optional("StartTimeoutBeforeFirebaseSdkReady", startTimeoutBeforeFirebaseSdkReady);
  fields.Optional("StopTimeoutAfterFetchingComplete", stopTimeoutAfterFetchingComplete);
}

void FirebaseRemoteConfigService::OnInitialize(ResultCallback setResult) {
  initResult = std::move(setResult);
  // The methods that follow read the settings without a check, so a null config has to end the
  // start here.
  if (!Settings()) {
    Logger().Error("Config is null");
    return Abort(FailureReason::InvalidConfig);
  }
  // If Firebase is ready and the setting is off, no timeout is armed and later disarms do nothing.
  if (Settings()->startTimeoutBeforeFirebaseSdkReady || !QVFirebaseBridge::Ready()) ArmTimeout();
  QVFirebaseBridge::WhenReady({this, &FirebaseRemoteConfigService::OnBridgeAnswered});
}

void FirebaseRemoteConfigService::OnBridgeAnswered(InitializationResult result) {
  // With the setting on, the timeout keeps running through the fetch and RunSteps ends it.
  if (!Settings()->stopTimeoutAfterFetchingComplete) DisarmTimeout();
  if (result == InitializationResult::FailedToInitialize) {
    Logger().Error("Firebase is failed to initialize");
    return Abort(FailureReason::ThirdParty);
  }
  Routines::Start(*this, ConfigureFirebase());
}

Routine FirebaseRemoteConfigService::ConfigureFirebase() {
  try {
    co_await RunSteps();
  } catch (...) {
    LogExtensions::Log(std::current_exception(), "Error occured while ConfigureFirebase");
    Abort(FailureReason::ThirdParty);
  }
  // Abort has already reported the failure, so a failed start must not be followed by Initialized.
  if (!abortActivation) initResult(InitializationResult::Initialized);
}

Routine FirebaseRemoteConfigService::RunSteps() {
  if (Settings()->customConfigSettings)
    co_await Step("Set config settings", "SetConfigSettings", SetConfigSettings);
  co_await Step("Set defaults", "SetDefaults", SetDefaults);
  // From here GetValue asks Firebase, even while the fetch is still running, unless a step has
  // aborted.
  firebaseDefaultConfigReady = true;
  co_await Step("Fetch configurations", "Fetch", Fetch);
  DisarmTimeout();
  // A failed earlier step does not prevent the fetch, but it does prevent activation.
  if (!abortActivation) co_await Step("Activate configurations", "ActivateFirebase", Activate);
}

Routine FirebaseRemoteConfigService::Step(std::string announcement, std::string name,
                                          std::function<Task<>()> start) {
  const std::string failure = "Error occured while " + name + ". ";
  try {
    Logger().Debug(announcement);
    // Success leaves here, so the Abort at the end is reached only after a caught exception.
    co_return static_cast<void>(co_await start());
  } catch (const platform::FirebaseException& error) {
    LogExtensions::Log(std::current_exception(),
                       failure + fmt::format("Error code: {0} {1}", error.ErrorCode(), error.what()));
  } catch (...) {
    LogExtensions::Log(std::current_exception(), failure);
  }
  Abort(FailureReason::ThirdParty);
}

void FirebaseRemoteConfigService::ArmTimeout() {
  timeoutStarted = true;
  StartTimeout(TimeoutContext());
}

void FirebaseRemoteConfigService::DisarmTimeout() {
  // The exchange clears the flag while reading it, so a second call does nothing.
  if (std::exchange(timeoutStarted, false)) StopTimeout(TimeoutContext());
}

void FirebaseRemoteConfigService::Abort(FailureReason reason) {
  abortActivation = true;
  DisarmTimeout();  // It would only replace the true reason.
  Fail(reason);
}

StoredValue FirebaseRemoteConfigService::GetValue(FieldType type, const std::string& key) {
  // Both checks are needed: one covers the time before the defaults are set, the other a start
  // that has failed. An unknown key gives an empty value and a warning.
  if (!firebaseDefaultConfigReady || abortActivation) {
    const RemoteVariables& defaults = Nimbrel::DefaultRemoteVariables();
    if (defaults.contains(key)) return defaults.at(key);
    Logger().Warn(key + " isn't in defaultValues dictionary. Returning\"default\"...");
    return {};
  }

  const platform::RemoteValue value = RemoteConfig().GetValue(key);
  switch (type) {
    case FieldType::Bool: return value.BooleanValue();
    // A remote number outside the field's range throws to the caller; it is not cut down to fit.
    case FieldType::Int: return Narrowed<int32_t>(value.LongValue());
    case FieldType::Long:
    case FieldType::Enum: return value.LongValue();
    case FieldType::Float: return Narrowed<float>(value.DoubleValue());
    case FieldType::Double: return value.DoubleValue();
    // Any other field type gets the raw text.
    default: return value.StringValue();
  }
}

}  // namespace morvane::sdk
