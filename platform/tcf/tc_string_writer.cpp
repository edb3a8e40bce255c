/*
 * Encodes a `TcData` as the core segment of a TC string. `WriteTcString` appends the fields to a
 * `BitWriter` in the same order in which the reader takes them, and `Finish` turns the bits into
 * letters. What `TcData` does not hold, such as the screen or the language, comes from the
 * constants below.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/tcf/layout.h"
#include "platform/tcf/tc_string.h"

namespace morvane::platform {
namespace {

using namespace tcf;

constexpr int kCmpVersion = 1;
constexpr int kScreen = 1;
constexpr int kVendorListVersion = 48;
constexpr int kPolicyVersion = 4;
constexpr std::string_view kLanguage = "EN";
constexpr std::string_view kUnknownCountry = "AA";

// Whole bytes and whole letters, so that any Base64 decoder takes the text without padding.
constexpr size_t kBlockBits = 24;

// Collects bits, most significant first.
class BitWriter {
 public:
  void Flag(bool value) { bits.push_back(value); }

  // Keeps the low `width` bits only, so a value must fit its field.
  void Number(uint64_t value, int width) {
    for (int bit = width - 1; bit >= 0; --bit) Flag(((value >> bit) & 1) != 0);
  }

  void Letters(std::string_view capitals) {
    // Letters count from A = 0, so "EN" is written as 4 and 13.
    for (const char letter : capitals) Number(letter - 'A', kLetterBits);
  }

  // Ids outside 1 to `highestId` are left out.
  void BitField(const std::set<int>& ids, int highestId) {
    for (int id = 1; id <= highestId; ++id) Flag(ids.contains(id));
  }

  void Vendors(const std::set<int>& ids) {
    const int highestId = ids.empty() ? 0 : *ids.rbegin();
    // A list takes 12 bits and 17 more per vendor. Two vendors need 46, so the list is chosen once
    // the highest id is 47 or more. An empty set gets a bit field of no bits.
    const bool listIsShorter = kCountBits + std::ssize(ids) * (kFlagBits + kVendorIdBits) < highestId;
    Number(highestId, kVendorIdBits);
    Flag(listIsShorter);
    if (!listIsShorter) return BitField(ids, highestId);

    Number(ids.size(), kCountBits);
    // One bit wider than an id, so the leading 0 is the flag for a single id instead of a range.
    for (const int id : ids) Number(id, kFlagBits + kVendorIdBits);
  }

  std::string Finish() {
    while (bits.size() % kBlockBits != 0) Flag(false);
    std::string text;
    size_t letter = 0;
    for (size_t index = 0; index < bits.size(); ++index) {
      letter = letter << 1 | static_cast<size_t>(bits[index]);
      // Padding to 24 bits leaves no unfinished letter: 30 bits become 48, which are 8 letters.
      if ((index + 1) % kLetterBits == 0) text += kAlphabet[std::exchange(letter, 0)];
    }
    return text;
  }

 private:
  std::vector<bool> bits;
};

}  // namespace

std::string WriteTcString(const TcData& data, DateTime when) {
  using Deciseconds = std::chrono::duration<int64_t, std::deci>;
  // Tenths of a second since 1970, 864000 to a day.
  const int64_t day = std::chrono::duration_cast<Deciseconds>(when.Date().UnixTime()).count();

  BitWriter writer;
  writer.Number(data.version, kVersionBits);
  writer.Number(day, kDateBits);  // Created.
  writer.Number(day, kDateBits);  // Last updated.
  writer.Number(data.cmpId, kCmpIdBits);
  writer.Number(kCmpVersion, kCmpVersionBits);
  writer.Number(kScreen, kScreenBits);
  writer.Letters(kLanguage);
  writer.Number(kVendorListVersion, kVendorListVersionBits);
  writer.Number(kPolicyVersion, kPolicyVersionBits);
  writer.Flag(true);   // For this service only.
  writer.Flag(false);  // No texts of its own.
  writer.BitField(data.specialFeatures, kSpecialFeatureBits);
  writer.BitField(data.purposesConsent, kPurposeBits);
  writer.BitField(data.purposesLegitimateInterest, kPurposeBits);
  writer.Flag(false);  // Purpose one was disclosed like the others.
  writer.Letters(kUnknownCountry);
  writer.Vendors(data.vendorConsents);
  writer.Vendors(data.vendorLegitimateInterests);
  writer.Number(0, kCountBits);  // No publisher restrictions.
  return writer.Finish();
}

}  // namespace morvane::platform
