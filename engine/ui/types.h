/*
 * Declares the registration of UI types; a forward declaration is enough for the reference.
 */
#pragma once

namespace morvane {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace morvane
