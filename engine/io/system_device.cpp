/*
 * Answers from Linux itself: the product name in sysfs, uname and the locale variables. Opening a
 * URL spawns a separate program, whose process id stays in `openers` until a later call finds that
 * it has ended.
 */
#include "engine/io/system_device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace morvane {
namespace {

std::string FirstLineOf(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

std::string SystemDevice::Model() {
  // A missing or unreadable file leaves the line empty, and the fallback is then, for example,
  // "x86_64 computer".
  std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
  return product.empty() ? fmt::format("{} computer", Kernel().machine) : product;
}

std::string SystemDevice::OperatingSystem() {
  const utsname kernel = Kernel();
  return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string SystemDevice::LocaleName() {
  // The first variable that is set and not empty wins. LANGUAGE may hold a list such as "pt:en",
  // which is returned whole.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

bool SystemDevice::OpenUrl(const std::string& url) {
  // waitpid gives 0 while the child still runs. Any other result drops the entry, and an ended
  // child would stay a zombie without this call.
  std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  // The browser may outlive the game, and must not keep its files open or its data folder locked.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  std::string program = "xdg-open";
  // The argument array needs mutable characters, hence the copies.
  std::string argument = url;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  const bool started =
      posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) openers.push_back(opener);
  return started;
}

}  // namespace morvane
