#pragma once

#include "engine/core/app_info.h"

namespace morvane::app {

// The game's name and version, with the data folder that it uses unless it is given another.
AppInfo Identity();

}  // namespace morvane::app
