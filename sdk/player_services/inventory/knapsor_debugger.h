#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/player_services/inventory/knapsor.h"

namespace morvane::sdk {

// A row for each item that the player has owned.
class KnapsorDebugger final : public ModuleDebugger<KnapsorDebugger, Knapsor> {
 private:
  void InitializeOptionalParameters() override;
};

}  // namespace morvane::sdk
