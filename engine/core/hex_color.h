#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace morvane {

// Reads "#RRGGBB" and "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

// Writes "#RRGGBBAA".
std::string ToHexColor(Color color);

}  // namespace morvane
