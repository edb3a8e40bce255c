#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// What a body run in a mount namespace of its own came to.
struct Isolated {
  // What the body found wrong, or what ended it; empty when all was well.
  std::string fault;
  // Why the system gave no namespace to a user who is not root. Root always gets one.
  std::optional<std::string> refusal;
};

// The mounts that a body makes, unmounted when it ends, wherever what it tested has moved them.
class Mounts {
 public:
  Mounts();

  // Mounts the folder `from` at `at`, an existing folder. Throws `std::system_error`.
  void Bind(const std::filesystem::path& from, const std::filesystem::path& at);

  // Says what stays mounted.
  std::string UnmountAll();

 private:
  std::vector<std::string> before;
};

// Runs `body` in a child process with a mount namespace of its own, in a user namespace of its own unless it
// is root. Whatever the body does to files shows outside; its mounts do not. The body gives what it found
// wrong, or nothing.
Isolated InMountNamespace(const std::function<std::string(Mounts&)>& body);

}  // namespace morvane
