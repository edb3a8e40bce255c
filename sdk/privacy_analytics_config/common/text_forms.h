#pragma once

#include <string>
#include <string_view>

#include "engine/content/field.h"
#include "engine/core/text.h"

// How the modules spell values in their logs and events.
namespace morvane::sdk {

inline std::string TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

inline bool IsBlankText(std::string_view text) {
  return Trim(text).empty();
}

// Of the ASCII letters only, whatever the locale.
std::string LowerCased(std::string text);

std::string IndentJson(std::string_view json);

template <Writable T>
std::string ToIndentedJson(const T& value) {
  return IndentJson(ToJson(value));
}

}  // namespace morvane::sdk
