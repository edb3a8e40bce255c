/*
 * Declares the function that adds the player services' load hooks.
 */
#pragma once

#include <vector>

#include "engine/scene/application.h"

namespace morvane::sdk {

void AddPlayerServicesHooks(std::vector<LoadHook>& hooks);

}  // namespace morvane::sdk
