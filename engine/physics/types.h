/*
 * Declares the registration of physics types, needing only the registry's name.
 */
#pragma once

namespace morvane {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace morvane
