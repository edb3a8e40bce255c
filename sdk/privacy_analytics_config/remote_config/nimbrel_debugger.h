#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {

// The remote-configuration module's rows in the debug console.
class NimbrelDebugger final : public ModuleDebugger<NimbrelDebugger, Nimbrel> {
 private:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;
};

}  // namespace morvane::sdk
