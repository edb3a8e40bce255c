/*
 * Gives each new ad record its identity and start time, and converts between the pay for one
 * impression and eCPM.
 */
#include "sdk/ads/contract/ad_records.h"

#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"

namespace morvane::sdk {
namespace {

constexpr double kImpressionsPerMille = 1000;
constexpr double kCentsPerDollar = 100;
constexpr double kEcpmPerDollar = kImpressionsPerMille * kCentsPerDollar;

// Builds a random version 4 UUID: the literal 4 is the version, and 0x8000 over 14 random bits
// makes the fourth group start with 8, 9, a or b.
std::string NewGuid() {
  const std::uint64_t high = Random::Bits();
  const std::uint64_t low = Random::Bits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                     0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

// The end copies the start, which the struct must therefore declare first.
AdDTO::AdDTO()
    : uid(NewGuid()), startLoadingTime(DateTimeUtility::UtcNow()), endLoadingTime(startLoadingTime) {}

void AdDTO::SetEcpm(double revenue) {
  ecpm = revenue * kEcpmPerDollar;
}

std::string AdDTO::ToString() const {
  return fmt::format("{} {} from '{}', eCPM {}", format, id, source, ecpm);
}

// Sets both fields, so that they agree: 0.002 dollars gives 200 cents, or 2 in `EcpmInDollar`.
void AdRevenueDTO::SetRevenue(double dollars) {
  revenue = dollars;
  ecpm = dollars * kImpressionsPerMille * kCentsPerDollar;
}

void AdRevenueDTO::SetEcpm(double cents) {
  ecpm = cents;
  revenue = cents / kEcpmPerDollar;
}

double AdRevenueDTO::EcpmInDollar() const {
  return ecpm / kCentsPerDollar;
}

std::string AdErrorDTO::ToString() const {
  return fmt::format("{} error {}", EnumName(opType), reason);
}

}  // namespace morvane::sdk
