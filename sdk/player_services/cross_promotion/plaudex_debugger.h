#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/player_services/cross_promotion/plaudex.h"

namespace morvane::sdk {

// A button that logs the promotion table.
class PlaudexDebugger final : public ModuleDebugger<PlaudexDebugger, Plaudex> {
 private:
  void InitializeOptionalParameters() override {
    AddOptionalButton("Log JSON", [] { Plaudex::Logger().Debug(ToJson(Plaudex::CrossPromoData())); });
  }
};

}  // namespace morvane::sdk
