/*
 * Declares the function that adds the shell's types to a registry.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::game {

void RegisterShellTypes(TypeRegistry& types);

}  // namespace morvane::game
