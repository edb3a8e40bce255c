#include "app/identity.h"

#include <cstdlib>

namespace morvane::app {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// By the XDG rules, under which a relative path counts as none.
fs::path DataHome() {
  const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
  return chosen.is_absolute() ? chosen : FromEnvironment("HOME") / ".local/share";
}

}  // namespace

AppInfo Identity() {
  return {"Morvane", "com.quorvelgames.morvane", MORVANE_VERSION, DataHome() / "morvane"};
}

}  // namespace morvane::app
