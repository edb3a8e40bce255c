/*
 * Declares the one call that registers the game-utilities types.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::sdk {

void RegisterGameUtilitiesTypes(TypeRegistry& types);

}  // namespace morvane::sdk
