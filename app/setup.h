#pragma once

#include "app/options.h"
#include "engine/scene/application.h"

namespace morvane::app {

// The whole game, less the machine's devices: as it stands it runs headless and reaches nothing outside.
AppSetup MakeSetup(const Options& options);

}  // namespace morvane::app
