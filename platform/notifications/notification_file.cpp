#include "platform/notifications/notification_file.h"

#include "engine/content/problem.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane::platform {

NotificationFile NotificationFile::Read(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  try {
    return text ? FromJson<NotificationFile>(*text) : NotificationFile();
  } catch (const ContentError& error) {
    Log::Warn("The local notifications in {} are lost: {}", path.string(), error.what());
    return {};
  }
}

void NotificationFile::Describe(Fields& fields) {
  fields.Optional("permission", permission);
  fields.Optional("channels", channels);
  fields.Optional("scheduled", scheduled);
  fields.Optional("displayed", displayed);
  fields.Optional("opened", opened);
}

}  // namespace morvane::platform
