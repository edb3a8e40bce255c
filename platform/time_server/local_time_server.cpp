/*
 * Builds a time server's reply from the device's clock, and can install a scripted network that
 * answers with it.
 */
#include "platform/time_server/local_time_server.h"

#include "engine/core/time.h"
#include "engine/io/scripted_io.h"

namespace morvane::platform {
namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::uint8_t kVersion3Server = 0x1C;
constexpr std::uint8_t kPrimaryStratum = 1;

}  // namespace

Datagram AnswerAsTimeServer(const UdpRequest& request) {
  if (request.datagram.size() != kPacketSize) throw NetworkError("The local time server was sent no request");

  // Seconds since 1900 as a fixed-point number, half of whose 64 bits are the fraction.
  const auto ticks =
      static_cast<std::uint64_t>((Calendar::UtcNow() - DateTime::FromDate(1900, 1, 1)).count());
  constexpr std::uint64_t kTicksPerSecond = TimeSpan::period::den;
  // Whole seconds fill the upper half and the rest is scaled to 2^32, so half a second gives
  // 0x80000000.
  const std::uint64_t stamp =
      (ticks / kTicksPerSecond << 32) + (ticks % kTicksPerSecond << 32) / kTicksPerSecond;

  Datagram reply = {kVersion3Server, kPrimaryStratum};
  reply.resize(kPacketSize - sizeof stamp);
  // The highest byte goes first. The stamp takes bytes 40 to 47, and those between it and the
  // header are zero.
  for (int shift = 56; shift >= 0; shift -= 8) reply.push_back(static_cast<std::uint8_t>(stamp >> shift));
  return reply;
}

void InstallLocalTimeServer() {
  // A network that is already there stays.
  if (Backend<INetwork>::Find()) return;
  Backend<INetwork>::Emplace<ScriptedNetwork>().udpServer = AnswerAsTimeServer;
}

}  // namespace morvane::platform
