#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/player_services/notifications/wendrel.h"

namespace morvane::sdk {

// Buttons that list, check and cancel what is scheduled.
class WendrelDebugger final : public ModuleDebugger<WendrelDebugger, Wendrel> {
 private:
  void InitializeOptionalParameters() override;
};

}  // namespace morvane::sdk
