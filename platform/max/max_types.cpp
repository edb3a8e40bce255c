/*
 * Turns an ad, an error and a reward into a short text each. Revenue is printed unrounded, so
 * small amounts stay visible, as in "pays $0.0125".
 */
#include "platform/max/max_types.h"

#include <fmt/format.h>

namespace morvane::platform {

std::string MaxAdInfo::ToString() const {
  return fmt::format("{} {}: creative '{}' from '{}', pays ${}, took {} ms", format, adUnitId, creativeId,
                     networkName, revenue, waterfallLatency);
}

std::string MaxError::ToString() const {
  return fmt::format("Error {}: {}", code, message);
}

std::string MaxReward::ToString() const {
  return fmt::format("Reward: {} {}", amount, label);
}

}  // namespace morvane::platform
