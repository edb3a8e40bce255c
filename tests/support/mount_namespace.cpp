/*
 * Runs a function in a forked child with its own mount table and brings back the outcome as text.
 * The child unshares, notes which mounts exist, runs the body, unmounts what is new and writes one
 * message to a pipe. The parent reads until the pipe closes and then reaps the child. The message
 * starts with `refused ` or `fault `, and nothing after `fault ` means success.
 */
#include "tests/support/mount_namespace.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The first and the fifth field of each line of the mount table, in its order: ids, and where they are.
std::vector<std::string> MountTable(int field) {
  std::vector<std::string> column;
  std::ifstream table("/proc/self/mountinfo");
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string value;
    // Each read overwrites the last, so field 4 takes five reads and keeps the fifth.
    for (int each = 0; each <= field; ++each) fields >> value;
    column.push_back(value);
  }
  return column;
}

std::vector<std::string> MountIds() {
  return MountTable(0);
}

std::vector<std::string> MountPoints() {
  return MountTable(4);
}

bool WriteSystemFile(const char* path, const std::string& text) {
  std::ofstream file(path);
  file << text;
  file.flush();
  return file.good();
}

// Nothing when the namespaces are made; otherwise why not, and whether that is a refusal for this user.
std::optional<std::pair<std::string, bool>> Unshare() {
  // The ids are read before unsharing, because in a new user namespace without a map they read as
  // the overflow id.
  const uid_t user = geteuid();
  const gid_t group = getegid();
  if (user == 0) {
    if (unshare(CLONE_NEWNS) != 0) return std::pair(fmt::format("unshare: {}", std::strerror(errno)), false);
  } else {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::pair(fmt::format("unprivileged user namespaces: {}", std::strerror(errno)), true);
    // The kernel lets an unprivileged process write `gid_map` only after `setgroups` is denied, so
    // this order matters.
    if (!WriteSystemFile("/proc/self/setgroups", "deny") ||
        !WriteSystemFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
        !WriteSystemFile("/proc/self/gid_map", fmt::format("0 {} 1", group)))
      return std::pair(std::string("the user namespace takes no map of this user"), true);
  }
  // Nothing mounted here reaches the namespace that the test runs in.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::pair(fmt::format("private mounts: {}", std::strerror(errno)), user != 0);
  return std::nullopt;
}

std::string RunChild(const std::function<std::string(Mounts&)>& body) {
  if (const auto refused = Unshare()) return (refused->second ? "refused " : "fault ") + refused->first;
  // Made after unsharing, since the copied mounts get new ids and a list from before would match
  // none of them.
  Mounts mounts;
  std::string fault;
  try {
    fault = body(mounts);
  } catch (const std::exception& error) {
    fault = error.what();
  }
  return "fault " + fault + mounts.UnmountAll();
}

}  // namespace

Isolated InMountNamespace(const std::function<std::string(Mounts&)>& body) {
  int ends[2];
  if (pipe(ends) != 0) return {.fault = fmt::format("pipe: {}", std::strerror(errno))};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const std::string said = RunChild(body);
    for (size_t sent = 0; sent < said.size();) {
      const ssize_t count = write(ends[1], said.data() + sent, said.size() - sent);
      if (count <= 0) break;
      sent += count;
    }
    // Leaves without running the exit handlers and destructors that the child copied from the test
    // process.
    _exit(0);
  }
  // While the parent holds a write end, its reads would not come to the end of the pipe.
  close(ends[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
    if (count > 0) said.append(buffer, count);
    if (count < 0 && errno != EINTR) break;
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {.fault = fmt::format("The child ended with status {}: {}", status, said)};
  if (said.starts_with("refused ")) return {.refusal = said.substr(8)};
  return {.fault = said.substr(6)};
}

Mounts::Mounts() : before(MountIds()) {}

void Mounts::Bind(const fs::path& from, const fs::path& at) {
  if (mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(),
                            "Cannot mount " + from.string() + " at " + at.string());
  }
}

std::string Mounts::UnmountAll() {
  std::string left;
  const std::vector<std::string> now = MountIds();
  const std::vector<std::string> points = MountPoints();
  // Goes backwards, so that a mount made on top of another goes first. The table is read twice,
  // and the shorter length keeps the index within both.
  for (size_t index = std::min(now.size(), points.size()); index-- > 0;) {
    // Compares ids rather than paths, because a mount keeps its id when it is moved.
    if (std::ranges::find(before, now[index]) != before.end()) continue;
    const std::string& at = points[index];
    // A mount that is still busy is detached lazily instead.
    if (umount2(at.c_str(), 0) != 0 && umount2(at.c_str(), MNT_DETACH) != 0)
      left += fmt::format(" {} stays mounted: {}.", at, std::strerror(errno));
  }
  return left;
}

}  // namespace morvane
