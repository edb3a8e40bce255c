/*
 * Builds the time request and turns the server's reply into a UTC date. ReadReply checks length,
 * mode and stratum before it reads the time stamp, whose two big-endian halves it joins and counts
 * from 1900. Nothing is kept between calls, and a rejected reply throws.
 */
#include "sdk/foundation/framework/utilities/sntp.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace morvane::sdk::sntp {
namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::uint8_t kVersion3Client = 0x1B;
constexpr std::uint8_t kModeMask = 0x07;
constexpr std::uint8_t kServerMode = 4;
constexpr std::size_t kStratumOffset = 1;
constexpr std::size_t kSecondsOffset = 40;
constexpr std::size_t kFractionOffset = 44;

// 1900-01-01, from which the seconds are counted. They wrap every 2^32, first in February 2036.
constexpr DateTime kEpoch{599'266'080'000'000'000, DateTimeKind::Utc};
constexpr std::uint64_t kEraSeconds = 1ULL << 32;

constexpr std::uint32_t SwapEndianness(std::uint32_t x) {
  return x << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | x >> 24;
}

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> packet, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, &packet[offset], sizeof value);
  return std::endian::native == std::endian::little ? SwapEndianness(value) : value;
}

}  // namespace

std::vector<std::uint8_t> Request() {
  std::vector<std::uint8_t> packet(kPacketSize);
  packet[0] = kVersion3Client;
  return packet;
}

DateTime ReadReply(std::span<const std::uint8_t> reply) {
  if (reply.size() < kPacketSize) throw std::runtime_error("The reply is too short.");
  // The mode is the low three bits. Our own request, 0x1B, has mode 3, so an echo of it is
  // refused.
  if ((reply[0] & kModeMask) != kServerMode) throw std::runtime_error("The reply is not a server's.");
  if (reply[kStratumOffset] == 0) throw std::runtime_error("The server refused to tell the time.");

  std::uint64_t seconds = ReadBigEndian32(reply, kSecondsOffset);
  const std::uint64_t fraction = ReadBigEndian32(reply, kFractionOffset);
  if (seconds == 0 && fraction == 0) throw std::runtime_error("The reply has no time stamp.");
  // Puts small counts after the wrap: 0 becomes 2^32, in 2036, while 2^31 and above, from 1968 on,
  // stay as they are. The covered range ends in 2104.
  if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
  // The fraction counts 2^-32 seconds, so 0x80000000 gives 500 ms; 64 bits hold the product before
  // the shift.
  return kEpoch + std::chrono::milliseconds(seconds * 1000 + (fraction * 1000 >> 32));
}

}  // namespace morvane::sdk::sntp
