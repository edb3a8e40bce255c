#pragma once

#include <string_view>

#include "platform/remote_values/remote_value.h"

namespace morvane::platform {

inline constexpr std::string_view kRemoteConfigFileName = "remote_config.json";

// What the local stand-ins serve as remote configuration: a JSON object from key to value in the data
// folder. A value that is no text is served as its JSON text. Without the file there are no values. Throws
// `RemoteValueError` when the file is broken.
RemoteTexts ReadRemoteConfigFile();

}  // namespace morvane::platform
