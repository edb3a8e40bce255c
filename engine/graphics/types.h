/*
 * Declares the call that adds the graphics types to a registry.
 */
#pragma once

namespace morvane {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace morvane
