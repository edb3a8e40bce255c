#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/player_services/update_gate/mandorin.h"

namespace morvane::sdk {

// The update gate's remote values, and its store links.
class MandorinDebugger final : public ModuleDebugger<MandorinDebugger, Mandorin> {
 private:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;
};

}  // namespace morvane::sdk
