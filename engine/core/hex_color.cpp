/*
 * Converts colours to and from hex text, giving nothing for malformed input.
 */
#include "engine/core/hex_color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace morvane {

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is no hex digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

std::string ToHexColor(Color color) {
  std::string text = "#";
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Clamping keeps each channel to two digits; 0.5 gives 127.5, rounded to 128, "80".
    text += fmt::format("{:02X}", std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  }
  return text;
}

}  // namespace morvane
