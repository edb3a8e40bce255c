/*
 * Declares the call that adds the view classes to a type registry.
 */
#pragma once

#include "engine/content/type_registry.h"

namespace morvane::sdk {

void RegisterViewTypes(TypeRegistry& types);

}  // namespace morvane::sdk
