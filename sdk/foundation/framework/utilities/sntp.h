#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/date_time.h"

// The two datagrams of a simple network time exchange (RFC 4330).
namespace morvane::sdk::sntp {

std::vector<std::uint8_t> Request();

// The server's UTC time when it sent the reply, in whole milliseconds. Throws std::runtime_error for a reply
// that carries no time: a short one, one that is not a server's, a refusal (stratum 0) or a zero time stamp.
DateTime ReadReply(std::span<const std::uint8_t> reply);

}  // namespace morvane::sdk::sntp
