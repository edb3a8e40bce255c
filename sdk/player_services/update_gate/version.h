#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace morvane::sdk {

// Major, minor, build and revision. A missing number is lower than any other: 1.2 is before 1.2.0.
struct Version {
  // Two to four whole numbers, none negative, with dots between them.
  static std::optional<Version> Parse(std::string_view text);

  std::strong_ordering operator<=>(const Version&) const = default;

  std::vector<int> numbers;
};

}  // namespace morvane::sdk
