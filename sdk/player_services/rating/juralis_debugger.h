#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/player_services/rating/juralis.h"

namespace morvane::sdk {

// The rate prompt's settings, and a button that asks for a rating.
class JuralisDebugger final : public ModuleDebugger<JuralisDebugger, Juralis> {
 private:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;
};

}  // namespace morvane::sdk
