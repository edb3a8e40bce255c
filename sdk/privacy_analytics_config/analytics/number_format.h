#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/reader.h"

namespace morvane::sdk {

// How the number in an event's name is written. In content it is "" or "D" for plain digits, and "D3" or
// "000" for at least three.
struct NumberFormat {
  template <std::integral Number>
  std::string Format(Number number) const {
    const auto bits = static_cast<uint64_t>(number);
    return number < 0 ? "-" + Digits(0 - bits) : Digits(bits);
  }

  std::string Digits(uint64_t magnitude) const;

  int fewestDigits = 0;
};

}  // namespace morvane::sdk

template <>
struct morvane::Codec<morvane::sdk::NumberFormat> {
  static void Read(const Node& node, sdk::NumberFormat& format, Reader& reader);
};
