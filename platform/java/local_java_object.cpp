/*
 * Looks up methods and fields by name in tables that the builder calls have filled, and turns a
 * failed lookup into the Java error text that a phone would give. The script is asked before the
 * method table, so a scripted failure also wins over a method that does not exist.
 */
#include "platform/java/local_java_object.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace morvane::platform {

LocalJavaObject& LocalJavaObject::Field(std::string name, JavaValue value) {
  fields[std::move(name)] = std::move(value);
  return *this;
}

JavaValue LocalJavaObject::Call(std::string_view method, const JavaArguments& arguments) {
  if (script.Fails(method)) throw JavaError(fmt::format("java.lang.RuntimeException: {} failed", method));
  for (const Overload& overload : methods) {
    // Types are compared by variant index and nothing is converted, so an overload for one int
    // takes neither two ints nor a float. The first match in the order of adding wins.
    if (overload.name == method &&
        std::ranges::equal(overload.argumentTypes, arguments, {}, {}, &JavaValue::index)) {
      return overload.body(arguments);
    }
  }
  throw JavaError(
      fmt::format("java.lang.NoSuchMethodError: {}.{}", description, DescribeCall(method, arguments)));
}

JavaValue LocalJavaObject::Get(std::string_view field) {
  const auto found = fields.find(field);
  if (found == fields.end())
    throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{}", description, field));
  return found->second;
}

std::string LocalJavaObject::DescribeCall(std::string_view method, const JavaArguments& arguments) {
  std::vector<std::string> texts;
  for (const JavaValue& argument : arguments) texts.push_back(Describe(argument));
  return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

std::string LocalJavaObject::Describe(const JavaValue& value) {
  // A handle is tested for null before its target is touched. The cast to a reference throws for
  // an object of another class, so handles described here must hold a `LocalJavaObject`.
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "void";
        } else if constexpr (std::is_same_v<T, JavaObject>) {
          return held ? dynamic_cast<LocalJavaObject&>(held.Target()).description : "null";
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

}  // namespace morvane::platform
