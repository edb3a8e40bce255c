#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace morvane {

std::string_view Trim(std::string_view text);

// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The number that the whole text spells, whatever the locale, if it fits the type.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace morvane
