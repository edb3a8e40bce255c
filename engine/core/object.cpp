/*
 * Labels an object by its most derived type, not `Object`.
 */
#include "engine/core/object.h"

#include "engine/core/names.h"

namespace morvane {

std::string Object::Label() const {
  return TypeName(typeid(*this));
}

}  // namespace morvane
