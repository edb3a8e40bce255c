#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel_config.h"
#include "sdk/privacy_analytics_config/remote_config/remote_settings_service.h"

namespace morvane::sdk {

class Cofferly;
class NimbrelDebugger;
class RemoteField;

// Fills the remote fields of settings assets: with the provider's value, else the one cached at an earlier
// launch of this version, else the one authored. Register an asset, wait with `WhenReady`, then read it.
//
// Offline it fails, and the assets stay as authored. When the network returns they take the cached values,
// and what is fetched then is only cached, for the next launch.
class Nimbrel final : public Module<Nimbrel, NimbrelConfig, NimbrelDebugger> {
 public:
  // The load hook, after the first scene.
  static void OnLoad();

  // Has no effect once the module has bound its fields.
  static void RegisterConfig(const Ref<Asset>& config);

  static void RegisterService(const std::string& name, const Ref<IRemoteSettingsService>& service);

  // What the providers answer for a key that they have no value for.
  static const RemoteVariables& DefaultRemoteVariables() { return Instance().defaultRemoteVariables; }

 private:
  friend class NimbrelDebugger;

  struct Provider {
    std::string name;
    Ref<IRemoteSettingsService> service;
  };

  void OnInitialize(ResultCallback setResult) override;
  void InitializeInternal();
  void DropCacheOfOtherVersion();
  void InitializeConfig(Asset& config);
  void OnServiceAnswered(const std::string& name, InitializationResult result);
  void AllServicesInitialized();
  void Sync(const RemoteField& field, bool cacheOnly);
  Ref<IRemoteSettingsService> FindService(const std::string& name) const;
  Cofferly& Cache();

  std::vector<Provider> services;
  RemoteVariables defaultRemoteVariables;
  Event<> syncEvent;
  Event<> lateSyncEvent;
  ResultCallback initEvent;
  std::shared_ptr<Cofferly> cache;
  size_t answerCount = 0;
};

}  // namespace morvane::sdk
