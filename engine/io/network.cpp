/*
 * Puts the run's mode in front of the network back end. Offline is answered here without reaching
 * the back end. Online overrides only the reachability, so lookups and exchanges go out just as in
 * Auto.
 */
#include "engine/io/network.h"

#include "engine/io/scripted_io.h"

namespace morvane {
namespace {

PerRun<NetworkMode> chosenMode;

INetwork& Installed() {
  return InstalledOr<INetwork, ScriptedNetwork>();
}

template <class T>
Task<T> FailOffline() {
  // Throwing inside the task makes the error surface where a failed lookup's would, and not at the
  // call itself.
  return AnswerAfter(0, []() -> T { throw NetworkError("The network is switched off"); });
}

}  // namespace

void Network::SetMode(NetworkMode mode) {
  *chosenMode = mode;
}

NetworkMode Network::Mode() {
  return *chosenMode;
}

NetworkReachability Network::Reachability() {
  if (Mode() == NetworkMode::Offline) return NetworkReachability::NotReachable;
  if (Mode() == NetworkMode::Online) return NetworkReachability::ReachableViaLocalAreaNetwork;
  return Installed().Reachability();
}

Task<std::vector<std::string>> Network::LookUp(const std::string& host) {
  return Mode() == NetworkMode::Offline ? FailOffline<std::vector<std::string>>() : Installed().LookUp(host);
}

Task<Datagram> Network::Exchange(const UdpRequest& request) {
  return Mode() == NetworkMode::Offline ? FailOffline<Datagram>() : Installed().Exchange(request);
}

}  // namespace morvane
