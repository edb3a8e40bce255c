/*
 * Starts with the Admost bridge and then answers typed lookups from the Admost SDK. Each lookup
 * passes along the module's default for the key, so the key has to be among the defaults before it
 * can be asked for.
 */
#include "sdk/privacy_analytics_config/services/admost_remote_config_service.h"

#include "engine/core/backend.h"
#include "platform/admost/admost.h"
#include "sdk/foundation/bridges/qv_admost_bridge.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel_utility.h"

namespace morvane::sdk {
namespace {

// The provider is told only that a field is some enumeration.
constexpr const char* kEnumClass = "System.Enum";

}  // namespace

void AdmostRemoteConfigService::OnInitialize(ResultCallback setResult) {
  initResult = std::move(setResult);
  // The timeout is started only while the bridge is still down, as a bridge that is already up
  // needs no limit.
  if (!QVAdmostBridge::Ready()) StartTimeout(TimeoutManager::kInitializationContext);
  QVAdmostBridge::WhenReady({this, &AdmostRemoteConfigService::OnBridgeAnswered});
}

void AdmostRemoteConfigService::OnBridgeAnswered(InitializationResult result) {
  StopTimeout(TimeoutManager::kInitializationContext);
  // The reason is set before the result is reported, so it is in place for whoever reacts to the
  // failure.
  if (result == InitializationResult::FailedToInitialize) SetFailureReason(FailureReason::ThirdParty);
  initResult(result);
}

StoredValue AdmostRemoteConfigService::GetValue(FieldType type, const std::string& key) {
  // A key without a default is not looked up at all: the error is logged and an empty value
  // returned.
  if (!DefaultValues().contains(key)) {
    Logger().Error(key + " isn't in defaultValues dictionary. Returning\"default\"...");
    return {};
  }

  const StoredValue& fallback = DefaultValues().at(key);
  platform::IAdmost& admost = Backend<platform::IAdmost>::Get();
  // Enumerations, ints and longs share this one read. The first two are then cut to 32 bits, so
  // 4294967301 would come out as 5.
  const auto getLong = [&] { return admost.GetLong(key, NimbrelUtility::IntegerOf(fallback)); };
  switch (type) {
    case FieldType::Enum: return StoredEnum{kEnumClass, static_cast<int32_t>(getLong())};
    case FieldType::Bool: return admost.GetBoolean(key, fallback.As<bool>());
    case FieldType::Int: return static_cast<int32_t>(getLong());
    case FieldType::Long: return getLong();
    // Admost is asked for a double here too, and the answer is narrowed to the field's type.
    case FieldType::Float: return static_cast<float>(admost.GetDouble(key, fallback.As<float>()));
    case FieldType::Double: return admost.GetDouble(key, fallback.As<double>());
    // Text fields end up here, and so do those that travel as JSON, since they ask for `Text`.
    default: return admost.GetString(key, NimbrelUtility::TextOf(fallback));
  }
}

}  // namespace morvane::sdk
