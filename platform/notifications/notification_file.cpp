#include "platform/notifications/notification_file.h"

#include <fmt/format.h>

#include "engine/content/problem.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane::platform {

namespace {

// Far more than a device keeps for one game.
constexpr size_t kMaxBytes = size_t{1} << 20;

}  // namespace

// What cannot be read is set aside, so that the next save does not write over it.
NotificationFile NotificationFile::Read(const std::filesystem::path& path) {
  const DataFileRead file = ReadDataFile(path, kMaxBytes);
  if (file.Missing()) return {};
  std::string fault = file.fault;
  if (file.bytes) {
    try {
      return FromJson<NotificationFile>(*file.bytes);
    } catch (const ContentError& error) {
      fault = fmt::format("is damaged: {}", error.what());
    }
  }
  const std::optional<std::filesystem::path> aside = SetAside(path);
  Log::Warn("The local notifications in {} are lost: it {}{}", path.string(), fault,
            aside ? fmt::format(". It was set aside as {}", aside->filename().string()) : "");
  return {};
}

void NotificationFile::Describe(Fields& fields) {
  fields.Optional("permission", permission);
  fields.Optional("channels", channels);
  fields.Optional("scheduled", scheduled);
  fields.Optional("displayed", displayed);
  fields.Optional("opened", opened);
}

}  // namespace morvane::platform
