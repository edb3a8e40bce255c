#pragma once

#include <string_view>

// How a TC string spells its bits, and how many each field of the core segment takes.
namespace morvane::platform::tcf {

inline constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
inline constexpr int kLetterBits = 6;

inline constexpr int kVersionBits = 6;
inline constexpr int kDateBits = 36;
inline constexpr int kCmpIdBits = 12;
inline constexpr int kCmpVersionBits = 12;
inline constexpr int kScreenBits = 6;
inline constexpr int kLetterPairBits = 12;  // A language or a country.
inline constexpr int kVendorListVersionBits = 12;
inline constexpr int kPolicyVersionBits = 6;
inline constexpr int kFlagBits = 1;
inline constexpr int kSpecialFeatureBits = 12;
inline constexpr int kPurposeBits = 24;
inline constexpr int kVendorIdBits = 16;
inline constexpr int kCountBits = 12;
inline constexpr int kRestrictionKindBits = 8;  // A purpose and how it is restricted.

}  // namespace morvane::platform::tcf
