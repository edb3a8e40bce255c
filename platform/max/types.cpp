/*
 * Adds LocalMaxConfig, the debugger page and both concrete test ads to the registry.
 */
#include "platform/max/types.h"

#include "platform/max/test_ad.h"

namespace morvane::platform {

void RegisterLocalMaxTypes(TypeRegistry& types) {
  types.Add<FullScreenTestAd, LocalMaxConfig, MediationDebuggerPage, TestAdView>();
}

}  // namespace morvane::platform
