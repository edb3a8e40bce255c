/*
 * Declares the function that registers the player services' types.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::sdk {

void RegisterPlayerServicesTypes(TypeRegistry& types);

}  // namespace morvane::sdk
