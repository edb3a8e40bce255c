#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

// Who serves each remote key, and which assets have fields to fill.
class NimbrelConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("defaultProvider", defaultProvider);
    fields.Optional("settingProviderMap", settingProviderMap);
    fields.Optional("ConfigLists", configLists);
  }

  bool InternetRequired() const override { return true; }

  // The one to name for a new key. It is no fallback: a key that is not in the map has no provider.
  std::string defaultProvider = "FirebaseRemoteConfigService";

  // From remote key to the name under which its provider is registered.
  std::map<std::string, std::string> settingProviderMap;

  // Assets that are registered while the program runs are appended.
  std::vector<Ref<Asset>> configLists;
};

}  // namespace morvane::sdk
