#include "app/identity.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace morvane::app {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// Without a usable HOME, the user's home as the system knows it, and never a path relative to wherever the
// game was started.
fs::path Home() {
  const fs::path home = FromEnvironment("HOME");
  if (home.is_absolute()) return home;
  const passwd* user = getpwuid(getuid());
  const fs::path known = user && user->pw_dir ? user->pw_dir : "";
  return known.is_absolute() ? known : fs::temp_directory_path();
}

// By the XDG rules, under which a relative path counts as none.
fs::path DataHome() {
  const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
  return chosen.is_absolute() ? chosen : Home() / ".local/share";
}

}  // namespace

AppInfo Identity() {
  return {"Morvane", "com.quorvelgames.morvane", MORVANE_VERSION, DataHome() / "morvane"};
}

}  // namespace morvane::app
