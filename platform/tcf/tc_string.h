#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

// The consent string of the IAB's Transparency and Consent Framework, version 2.
namespace morvane::platform {

// Why a text is no TC string.
class TcStringError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the core segment of a TC string grants, by id.
struct TcData {
  static constexpr int kVersion = 2;

  bool operator==(const TcData&) const = default;

  int version = kVersion;
  int cmpId = 0;
  std::set<int> specialFeatures;
  std::set<int> purposesConsent;
  std::set<int> purposesLegitimateInterest;
  std::set<int> vendorConsents;
  std::set<int> vendorLegitimateInterests;
};

// Reads the core segment and skips the others. Throws `TcStringError`.
TcData ParseTcString(std::string_view text);

// A core segment without publisher restrictions, dated on the day of `when`.
std::string WriteTcString(const TcData& data, DateTime when);

}  // namespace morvane::platform
