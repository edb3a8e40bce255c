#pragma once

#include <cstddef>
#include <string_view>

#include "platform/remote_values/remote_value.h"

namespace morvane::platform {

inline constexpr std::string_view kRemoteConfigFileName = "remote_config.json";

// Many times the largest table that a remote-configuration service serves.
inline constexpr size_t kMaxRemoteConfigFileBytes = size_t{4} << 20;

// What the local stand-ins serve as remote configuration: a JSON object from key to value in the data
// folder. A value that is no text is served as its JSON text. Without the file there are no values. Throws
// `RemoteValueError` when the file is broken, unreadable, no regular file or larger than
// `kMaxRemoteConfigFileBytes`.
RemoteTexts ReadRemoteConfigFile();

}  // namespace morvane::platform
