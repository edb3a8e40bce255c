#pragma once

#include "engine/scene/application.h"

namespace morvane::sdk {

// These come before the hooks of any module.
void AddFoundationHooks(std::vector<LoadHook>& hooks);

}  // namespace morvane::sdk
