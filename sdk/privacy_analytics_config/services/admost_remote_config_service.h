#pragma once

#include "sdk/foundation/framework/service.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {

// The base of a provider's own settings. It takes no part in binding: the module's map says who serves a key.
template <class TProvider>
class RemoteSettingsAsset : public Asset {
 public:
  void UpdateProviderMap() {}
};

// Serves remote values from the Admost SDK, which falls back on the module's defaults by itself.
class AdmostRemoteConfigService final : public Service<AdmostRemoteConfigService, Nimbrel>,
                                        public IRemoteSettingsService {
 public:
  static constexpr const char* kName = "AdmostRemoteConfigService";

  AdmostRemoteConfigService() : Service("Nimbrel-Admost") {}

  void RegisterToModule() override { Nimbrel::RegisterService(kName, Ref(this)); }
  StoredValue GetValue(FieldType type, const std::string& key) override;

 private:
  static const RemoteVariables& DefaultValues() { return Nimbrel::DefaultRemoteVariables(); }

  void OnInitialize(ResultCallback setResult) override;
  void OnBridgeAnswered(InitializationResult result);

  ResultCallback initResult;
};

// The Admost provider has nothing to set.
class AdmostRemoteSettingsAsset final : public RemoteSettingsAsset<AdmostRemoteConfigService> {};

}  // namespace morvane::sdk
