#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/content/fields.h"
#include "platform/notifications/notification_center.h"

namespace morvane::platform {

// All that a device remembers of an application's notifications, as the local stand-in keeps it on disk.
struct NotificationFile {
  // Far more than a device keeps for one game. A larger file is not read, so none is written.
  static constexpr size_t kMaxBytes = size_t{1} << 20;

  // A file that is missing or damaged gives the state of a fresh install.
  static NotificationFile Read(const std::filesystem::path& path);

  // The text of the file, within `kMaxBytes`. While it would be larger, the tray gives way, then the
  // schedule, then the channels, the largest of each first; what is left out is logged by its id. Nothing
  // when even that would not make it fit.
  std::optional<std::string> FittedText();

  void Describe(Fields& fields);

  PermissionStatus permission = PermissionStatus::NotRequested;
  std::map<std::string, NotificationChannel> channels;
  // Both by notification id.
  std::map<int, DeviceNotification> scheduled;
  std::map<int, DeviceNotification> displayed;
  // Opened by the user, and not yet reported to the application.
  std::optional<NotificationIntent> opened;
};

}  // namespace morvane::platform
