#pragma once

#include "engine/scene/application.h"

// What the program lists of consent, privacy, remote configuration and analytics, and of their bridges.
namespace morvane::sdk {

void RegisterPrivacyTypes(TypeRegistry& types);

// These come after the foundation's.
void AddPrivacyHooks(std::vector<LoadHook>& hooks);

}  // namespace morvane::sdk
