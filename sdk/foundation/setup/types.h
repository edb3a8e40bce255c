/*
 * Declares the call that adds the foundation's types to a registry.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::sdk {

void RegisterFoundationTypes(TypeRegistry& types);

}  // namespace morvane::sdk
