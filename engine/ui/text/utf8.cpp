/*
 * Converts between UTF-8 bytes and strings of whole characters. Both directions share
 * `IsCharacter` and the table of lowest characters. Neither reports an error: what cannot be
 * converted becomes the replacement character.
 */
#include "engine/ui/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace morvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kBitsPerTrailByte = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;
// The lowest character that needs a sequence of each length.
constexpr std::array<char32_t, 5> kLowestOfLength = {0, 0, 0x80, 0x800, 0x10000};

// Surrogates are refused, as they stand for no character of their own.
bool IsCharacter(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::optional<char32_t> DecodeSequence(std::string_view text, size_t length) {
  if (length < 2 || length >= kLowestOfLength.size() || length > text.size()) return std::nullopt;
  // The shift drops the length mark from the first byte. For E2 82 AC, 0xE2 & 0x1F gives 2, and
  // the trail bytes make that 0x82 and then 0x20AC.
  char32_t code = static_cast<unsigned char>(text[0]) & (0xFFU >> length);
  for (const char trail : text.substr(1, length - 1)) {
    const auto byte = static_cast<unsigned char>(trail);
    if ((byte & ~kTrailMask) != kTrailMark) return std::nullopt;
    code = (code << kBitsPerTrailByte) | (byte & kTrailMask);
  }
  // Refuses sequences longer than needed: C0 80 would give 0, which is below 0x80.
  if (code < kLowestOfLength[length] || !IsCharacter(code)) return std::nullopt;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The count of leading ones is 0 for ASCII and 1 for a stray trail byte, which
    // `DecodeSequence` refuses.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    const std::optional<char32_t> sequence = DecodeSequence(text, length);
    decoded += length == 0 ? lead : sequence.value_or(kReplacement);
    // After a failure only one byte is dropped, so that a valid character right behind a broken
    // sequence is still found.
    text.remove_prefix(sequence ? length : 1);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t code : text) {
    if (!IsCharacter(code)) code = kReplacement;
    unsigned trailBytes = 0;
    while (trailBytes + 2 < kLowestOfLength.size() && code >= kLowestOfLength[trailBytes + 2]) ++trailBytes;

    // The cast below keeps the low byte only: for two trail bytes the mark is 0x3FE0, of which E0
    // remains.
    const unsigned leadMark = trailBytes == 0 ? 0 : 0xFF80U >> trailBytes;
    encoded += static_cast<char>(leadMark | (code >> (kBitsPerTrailByte * trailBytes)));
    while (trailBytes-- > 0) {
      encoded += static_cast<char>(kTrailMark | ((code >> (kBitsPerTrailByte * trailBytes)) & kTrailMask));
    }
  }
  return encoded;
}

}  // namespace morvane
