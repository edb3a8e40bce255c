/*
 * Reads the remote-configuration file whole, parses it as JSON and flattens its top level into a
 * map of texts, so that a typed reader can interpret them later. Read faults and content faults
 * both leave as `RemoteValueError` with the path in front.
 */
#include "platform/remote_values/remote_config_file.h"

#include <fmt/format.h>

#include "engine/content/node.h"
#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane::platform {

RemoteTexts ReadRemoteConfigFile() {
  const std::filesystem::path path = AppInfo::Current().dataFolder / kRemoteConfigFileName;
  const DataFileRead file = ReadDataFile(path, kMaxRemoteConfigFileBytes);
  if (file.Missing()) return {};
  if (!file.bytes) throw RemoteValueError(path.string() + " " + file.fault);
  try {
    const Node root = Node::ParseJson(*file.bytes);
    if (!root.IsMap()) root.FailExpecting("an object from key to value");

    RemoteTexts values;
    for (const Node& member : root.children) {
      if (member.IsNull()) {
        Log::Error("{}: \"{}\" is null, and is not served", path.string(), member.key);
      } else {
        // The type is lost here: a scalar gives its bare text, a list or an object its JSON.
        values[member.key] = member.IsScalar() ? member.text : member.ToJson();
      }
    }
    return values;
  } catch (const ContentError& error) {
    throw RemoteValueError(fmt::format("{}: {}", path.string(), error.what()));
  }
}

}  // namespace morvane::platform
