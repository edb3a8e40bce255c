#include "sdk/foundation/framework/module.h"

namespace morvane::sdk {

Fields ModuleConfig::AllFields() {
  Fields fields = Asset::AllFields();
  fields.Optional("AutoInitialize", autoInitialize);
  if (!fields.Find("Enabled")) fields.Optional("Enabled", enabled);
  return fields;
}

bool CheckModuleConfig(const ModuleConfig* config, Initialization& initialization) {
  if (!config || !config->Enabled()) {
    initialization.Fail(config ? FailureReason::Disabled : FailureReason::InvalidConfig);
    return false;
  }
  return !config->InternetRequired() || initialization.RequireNetwork(LogLevel::Warn);
}

}  // namespace morvane::sdk
