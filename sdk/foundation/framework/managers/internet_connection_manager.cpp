#include "sdk/foundation/framework/managers/internet_connection_manager.h"

#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {
namespace {

constexpr double kPollSeconds = 2;

PerRun<std::optional<NetworkReachability>> networkReachability;

}  // namespace

NetworkReachability InternetConnectionManager::GetNetworkReachability() {
  if (!*networkReachability) *networkReachability = Network::Reachability();
  return **networkReachability;
}

void InternetConnectionManager::SetNetworkReachability(NetworkReachability value) {
  if (std::exchange(*networkReachability, value) == value) return;
  NetworkReachabilityChanged.Raise(value);
  if (const Ref<InternetConnectionManager> manager = Instance()) {
    LogExtensions::DebugFormat(manager->Self(), "Internet Reachability changed to: {0}", EnumName(value));
  }
}

Routine InternetConnectionManager::Begin() {
  while (true) {
    SetNetworkReachability(Network::Reachability());
    co_await RealSeconds(kPollSeconds);
  }
}

}  // namespace morvane::sdk
