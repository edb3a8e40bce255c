/*
 * Searches the described fields and methods by name, in order, and gathers the field values into a
 * map node.
 */
#include "engine/content/fields.h"

#include <algorithm>

namespace morvane {

// The pointer leads into the vector, so adding another field may leave it dangling.
const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

const Fields::Binder* Fields::FindMethod(std::string_view name) const {
  for (const auto& [methodName, binder] : methods) {
    if (methodName == name) return &binder;
  }
  return nullptr;
}

Node Fields::Write() const {
  Node map{Node::Kind::Map};
  // A type that cannot be written still gets its key, with null.
  for (const Field& field : fields) map.Add(std::string(field.name), field.Get());
  return map;
}

std::string Fields::Lacks(const Object& owner, std::string_view what, std::string_view name) {
  return fmt::format("{} has no {} \"{}\"", owner.Label(), what, name);
}

}  // namespace morvane
