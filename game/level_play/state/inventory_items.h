#pragma once

#include <string_view>

namespace morvane::game {

// The ids of the inventory's items, as Config/KnapsorConfig lists them.
inline constexpr std::string_view kAdFreeItem = "ad_free";
inline constexpr std::string_view kDailyHintsItem = "daily_hints";

bool OwnsAdFreeItem();

// Beside its hints, it brings the replay button and special levels without an ad.
bool OwnsDailyHintsItem();

}  // namespace morvane::game
