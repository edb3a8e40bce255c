/*
 * Reduces a runtime type to its bare name, or works on the mangled one when demangling fails.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace morvane {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  // Arguments go first, as they may hold colons: "a::Box<b::C>" gives "Box".
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.find_last_of(':') + 1));
}

}  // namespace morvane
