/*
 * Reaches the real network through the sockets API. Lookups and exchanges block, so they are
 * handed to `Workers::Run`, and what goes wrong is thrown there as a `NetworkError`. Reachability
 * is instead worked out directly in the call, from the list of interfaces.
 */
#include "engine/io/system_network.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>

#include <array>
#include <memory>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/workers.h"

namespace morvane {
namespace {

// UDP's length field has 16 bits, so no datagram is cut short by a buffer of this size.
constexpr std::size_t kLargestDatagram = 65535;

template <typename Result>
Result Checked(Result result, std::string_view action) {
  // Meant for calls that report failure as a negative result with the reason in errno. Any other
  // result is passed through, so a call can be wrapped in place.
  if (result < 0)
    throw NetworkError(fmt::format("Could not {}: {}", action, std::generic_category().message(errno)));
  return result;
}

bool LeadsOutside(const ifaddrs& interface) {
  // An interface without an address is listed with a null pointer, which must be ruled out before
  // the family is read.
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING))
    return false;
  // A machine gives itself a link-local IPv6 address even with no router, so that proves nothing.
  // Families other than IPv4 and IPv6 do not count either.
  if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

std::vector<std::string> AddressesOf(const std::string& host) {
  // Without a socket type, getaddrinfo may list the same address once for each type.
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &first)) {
    throw NetworkError(fmt::format("Could not look up {}: {}", host, gai_strerror(error)));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text.data(),
              text.size());
    addresses.emplace_back(text.data());
  }
  return addresses;
}

Datagram SendAndReceive(const UdpRequest& request) {
  sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(request.port))};
  if (inet_pton(AF_INET, request.address.c_str(), &peer.sin_addr) != 1) {
    throw NetworkError(fmt::format("{} is not an IPv4 address", request.address));
  }

  // A connected socket hears nobody but its peer.
  const FileDescriptor udp(Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), "open a socket"));
  Checked(connect(udp.Number(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer), "connect");
  Checked(send(udp.Number(), request.datagram.data(), request.datagram.size(), 0), "send");

  pollfd readable{.fd = udp.Number(), .events = POLLIN};
  // poll counts in milliseconds, so 1.5 becomes 1500. A negative limit is raised to 0, because
  // poll would take it as no limit at all.
  if (Checked(poll(&readable, 1, std::max(static_cast<int>(request.timeLimit * 1000), 0)), "wait") == 0) {
    throw NetworkError(fmt::format("{} did not answer in time", request.address));
  }
  Datagram answer(kLargestDatagram);
  // Linux may report a socket as readable and then discard the datagram over a bad checksum.
  // Without MSG_DONTWAIT, recv could then block past the time limit.
  answer.resize(Checked(recv(udp.Number(), answer.data(), answer.size(), MSG_DONTWAIT), "receive"));
  return answer;
}

}  // namespace

NetworkReachability SystemNetwork::Reachability() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

  auto reachability = NetworkReachability::NotReachable;
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (!LeadsOutside(*interface)) continue;
    // Linux names mobile broadband interfaces with "ww", as in "wwan0". Any other match returns at
    // once, so a local network wins over a modem in whatever order they are listed.
    const bool isModem = std::string_view(interface->ifa_name).starts_with("ww");
    if (!isModem) return NetworkReachability::ReachableViaLocalAreaNetwork;
    reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return reachability;
}

Task<std::vector<std::string>> SystemNetwork::LookUp(const std::string& host) {
  // The host is captured by value, since the caller's string may be gone when the work runs.
  return Workers::Run([host] { return AddressesOf(host); });
}

Task<Datagram> SystemNetwork::Exchange(const UdpRequest& request) {
  return Workers::Run([request] { return SendAndReceive(request); });
}

}  // namespace morvane
