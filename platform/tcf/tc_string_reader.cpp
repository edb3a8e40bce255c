/*
 * Decodes the core segment of a TC string from left to right. The helpers share one `BitReader`
 * and its position, so every field must be read or skipped in the order of the format: one wrong
 * width shifts all that follow. Vendors come as one bit per id or as ranges, and end as a set of
 * ids either way.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/tcf/layout.h"
#include "platform/tcf/tc_string.h"

namespace morvane::platform {
namespace {

using namespace tcf;

// The bits of one segment, most significant first.
class BitReader {
 public:
  // With the alphabet checked here, the lookup in `Flag` always finds its letter. The segment is a
  // view, so its text must outlive the reader.
  explicit BitReader(std::string_view segment) : segment(segment) {
    if (segment.find_first_not_of(kAlphabet) != std::string_view::npos)
      throw TcStringError("the TC string holds a character that is not URL-safe Base64");
  }

  bool Flag() {
    // Moving on first checks the bounds before the letter is touched. Bit 8, for example, lies in
    // letter 8 / 6 = 1, at shift 5 - 2 = 3.
    Skip(1);
    const size_t index = position - 1;
    const size_t letter = kAlphabet.find(segment[index / kLetterBits]);
    return ((letter >> (kLetterBits - 1 - index % kLetterBits)) & 1) != 0;
  }

  int Number(int bits) {
    int number = 0;
    for (int bit = 0; bit < bits; ++bit) number = number << 1 | static_cast<int>(Flag());
    return number;
  }

  void Skip(int bits) {
    position += bits;
    if (position > segment.size() * kLetterBits) throw TcStringError("the TC string is cut short");
  }

 private:
  std::string_view segment;
  size_t position = 0;
};

std::set<int> ReadBitField(BitReader& reader, int highestId) {
  std::set<int> ids;
  for (int id = 1; id <= highestId; ++id) {
    if (reader.Flag()) ids.insert(id);
  }
  return ids;
}

// The first and the last id of each entry.
std::vector<std::pair<int, int>> ReadRanges(BitReader& reader) {
  // The count has 12 bits, so this allocates 4095 entries at most.
  std::vector<std::pair<int, int>> ranges(reader.Number(kCountBits));
  for (auto& [first, last] : ranges) {
    const bool isRange = reader.Flag();
    first = reader.Number(kVendorIdBits);
    last = isRange ? reader.Number(kVendorIdBits) : first;
    if (first == 0 || last < first) throw TcStringError("the TC string holds an impossible vendor range");
  }
  return ranges;
}

std::set<int> ReadVendors(BitReader& reader) {
  const int highestId = reader.Number(kVendorIdBits);
  if (!reader.Flag()) return ReadBitField(reader, highestId);

  // Sorted, so that no id is visited twice, however many entries repeat it.
  std::vector<std::pair<int, int>> ranges = ReadRanges(reader);
  std::ranges::sort(ranges);
  std::set<int> ids;
  // The lowest id not yet visited. After {2, 5} it is 6, so {4, 7} adds only 6 and 7.
  int next = 1;
  for (const auto& [first, last] : ranges) {
    for (next = std::max(next, first); next <= last; ++next) ids.insert(ids.end(), next);
  }
  return ids;
}

void SkipPublisherRestrictions(BitReader& reader) {
  for (int left = reader.Number(kCountBits); left > 0; --left) {
    reader.Skip(kRestrictionKindBits);
    // The result is dropped: the call moves the position past the entries, whose length depends on
    // their flags.
    ReadRanges(reader);
  }
}

}  // namespace

TcData ParseTcString(std::string_view text) {
  // Without a dot, `find` gives `npos` and the whole text is the segment.
  BitReader reader(text.substr(0, text.find('.')));
  TcData data;
  data.version = reader.Number(kVersionBits);
  if (data.version != TcData::kVersion)
    throw TcStringError(fmt::format("the TC string is of version {}", data.version));

  reader.Skip(2 * kDateBits);
  data.cmpId = reader.Number(kCmpIdBits);
  reader.Skip(kCmpVersionBits + kScreenBits + kLetterPairBits + kVendorListVersionBits + kPolicyVersionBits +
              2 * kFlagBits);
  data.specialFeatures = ReadBitField(reader, kSpecialFeatureBits);
  data.purposesConsent = ReadBitField(reader, kPurposeBits);
  data.purposesLegitimateInterest = ReadBitField(reader, kPurposeBits);
  reader.Skip(kFlagBits + kLetterPairBits);
  data.vendorConsents = ReadVendors(reader);
  data.vendorLegitimateInterests = ReadVendors(reader);
  SkipPublisherRestrictions(reader);
  return data;
}

}  // namespace morvane::platform
