#pragma once

#include <vector>

#include "engine/scene/application.h"

// Advertising as the program has it: the module, served by AppLovin.
namespace morvane::sdk {

void RegisterAdsTypes(TypeRegistry& types);
void AddAdsHooks(std::vector<LoadHook>& hooks);

}  // namespace morvane::sdk
