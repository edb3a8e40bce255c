#pragma once

#include <string>

#include "engine/core/callback.h"

namespace morvane::sdk {

// The device's advertising id, by which the SDK knows a test device.
class AdIdUtility {
 public:
  // Calls back on the main thread: at once when the id was fetched earlier in the run. After a failure the
  // id is empty, and the next call tries again.
  static void FetchAndDo(Callback<const std::string&> callback);
};

}  // namespace morvane::sdk
