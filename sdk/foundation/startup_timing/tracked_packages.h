#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/framework/initialization.h"

namespace morvane::sdk {

// A module or a service whose start is timed.
struct TrackedPackage {
  std::string name;  // Of its class.
  Ref<Initialization> startUp;
  Ref<IUserResponseHandler> prompt;  // Empty unless it asks the user something as it starts.
};

// Creates those that do not exist yet.
std::vector<TrackedPackage> TrackedPackages();

}  // namespace morvane::sdk
