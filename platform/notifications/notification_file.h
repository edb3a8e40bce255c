#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/content/fields.h"
#include "platform/notifications/notification_center.h"

namespace morvane::platform {

// All that a device remembers of an application's notifications, as the local stand-in keeps it on disk.
struct NotificationFile {
  // A file that is missing or damaged gives the state of a fresh install.
  static NotificationFile Read(const std::filesystem::path& path);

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
