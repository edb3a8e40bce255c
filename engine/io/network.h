#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace morvane {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What `--network` chooses: believe the device, or claim to be online, or send nothing at all.
enum class NetworkMode { Auto, Online, Offline };

// What a failed lookup or exchange throws from its task.
class NetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Datagram = std::vector<std::uint8_t>;

// One datagram to an IPv4 address in dotted form, to which one is expected back.
struct UdpRequest {
  std::string address;
  int port = 0;
  Datagram datagram;
  float timeLimit = 30;
};

// The device's network, below HTTP.
class INetwork {
 public:
  virtual ~INetwork() = default;
  virtual NetworkReachability Reachability() = 0;
  virtual Task<std::vector<std::string>> LookUp(const std::string& host) = 0;
  virtual Task<Datagram> Exchange(const UdpRequest& request) = 0;
};

// The run's network, as its mode lets it be seen.
class Network {
 public:
  static void SetMode(NetworkMode mode);
  static NetworkMode Mode();
  static NetworkReachability Reachability();

  // The host's IPv4 addresses; at least one, or the task fails.
  static Task<std::vector<std::string>> LookUp(const std::string& host);
  // Sends the datagram and gives the first that the same address and port send back.
  static Task<Datagram> Exchange(const UdpRequest& request);
};

}  // namespace morvane
