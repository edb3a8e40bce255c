/*
 * Declares the function that adds the local mediation's types to a registry.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::platform {

void RegisterLocalMaxTypes(TypeRegistry& types);

}  // namespace morvane::platform
