#pragma once

#include <filesystem>
#include <string>

namespace morvane {

// Which program this is, and where it may write.
struct AppInfo {
  static const AppInfo& Current();

  std::string name;
  std::string identifier;
  std::string version;
  std::filesystem::path dataFolder;

 private:
  friend class Application;
  static void SetCurrent(AppInfo info);
};

}  // namespace morvane
