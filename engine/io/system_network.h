#pragma once

#include "engine/io/network.h"

namespace morvane {

// The machine's real network.
class SystemNetwork final : public INetwork {
 public:
  // Judged by the interfaces that are up, without sending anything.
  NetworkReachability Reachability() override;
  Task<std::vector<std::string>> LookUp(const std::string& host) override;
  Task<Datagram> Exchange(const UdpRequest& request) override;
};

}  // namespace morvane
