#pragma once

#include "engine/core/event.h"
#include "engine/io/network.h"
#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::sdk {

// Whether the device is online, as it was at most two seconds ago.
class InternetConnectionManager final : public SingletonBehaviour<InternetConnectionManager> {
 public:
  static inline StaticEvent<NetworkReachability> NetworkReachabilityChanged;

  // The load hook.
  static void Inject() { Instance(); }

  static NetworkReachability GetNetworkReachability();
  static void SetNetworkReachability(NetworkReachability value);
  static bool IsReachable() { return GetNetworkReachability() != NetworkReachability::NotReachable; }

 private:
  void Awake() override { StartRoutine(Begin()); }
  static Routine Begin();
};

}  // namespace morvane::sdk
