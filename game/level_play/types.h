/*
 * Declares the one function that registers the level play types.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::game {

void RegisterLevelPlayTypes(TypeRegistry& types);

}  // namespace morvane::game
