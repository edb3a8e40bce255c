#pragma once

#include "engine/core/temp_folder.h"

namespace morvane {

// The folder `tests/data`.
std::filesystem::path TestDataFolder();

}  // namespace morvane
