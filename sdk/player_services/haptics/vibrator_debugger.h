#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/player_services/haptics/vibrator.h"

namespace morvane::sdk {

// A button for every type, preset, effect and view feedback.
class VibratorDebugger final : public ModuleDebugger<VibratorDebugger, Vibrator> {
 private:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;
};

}  // namespace morvane::sdk
