#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::sdk {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Bytes or values that are not in the form that a store keeps.
class StoreFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Standard Base64, padded with "=".
std::string ToBase64(ByteView bytes);

// Skips white space. Throws StoreFormatError for anything else that is not standard Base64.
Bytes FromBase64(std::string_view text);

}  // namespace morvane::sdk
