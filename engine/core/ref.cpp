#include "engine/core/ref.h"

#include "engine/core/names.h"

namespace morvane {
namespace {

// A pointer type stands in for the type itself, which need not be complete where a `Ref` is used.
std::string PointeeName(const std::type_info& pointerType) {
  const std::string name = TypeName(pointerType);
  return name.substr(0, name.find_first_of(" *"));
}

}  // namespace

MissingReference::MissingReference(const std::type_info& pointerType)
    : std::logic_error("The " + PointeeName(pointerType) + " referred to is not set or has been destroyed") {}

}  // namespace morvane
