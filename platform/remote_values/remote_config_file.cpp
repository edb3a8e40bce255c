#include "platform/remote_values/remote_config_file.h"

#include <fmt/format.h>

#include "engine/content/node.h"
#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane::platform {

RemoteTexts ReadRemoteConfigFile() {
  const std::filesystem::path path = AppInfo::Current().dataFolder / kRemoteConfigFileName;
  std::error_code unreadable;
  if (!std::filesystem::exists(path, unreadable)) return {};

  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw RemoteValueError(path.string() + " cannot be read");
  try {
    const Node root = Node::ParseJson(*text);
    if (!root.IsMap()) root.FailExpecting("an object from key to value");

    RemoteTexts values;
    for (const Node& member : root.children) {
      if (member.IsNull()) {
        Log::Error("{}: \"{}\" is null, and is not served", path.string(), member.key);
      } else {
        values[member.key] = member.IsScalar() ? member.text : member.ToJson();
      }
    }
    return values;
  } catch (const ContentError& error) {
    throw RemoteValueError(fmt::format("{}: {}", path.string(), error.what()));
  }
}

}  // namespace morvane::platform
