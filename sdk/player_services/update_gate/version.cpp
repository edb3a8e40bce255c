/*
 * Parses dotted version text into numbers, or gives nothing when a piece or the number of pieces
 * does not fit.
 */
#include "sdk/player_services/update_gate/version.h"

#include "engine/core/text.h"

namespace morvane::sdk {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  for (const std::string_view piece : Split(text, '.')) {
    const std::optional<int> number = ParseNumber<int>(piece);
    if (!number || *number < 0) return std::nullopt;
    // Kept as numbers, so 1.10 comes after 1.9.
    version.numbers.push_back(*number);
  }
  if (version.numbers.size() < 2 || version.numbers.size() > 4) return std::nullopt;
  return version;
}

}  // namespace morvane::sdk
