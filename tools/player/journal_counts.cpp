#include "tools/player/journal_counts.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "tools/player/play_failure.h"

namespace morvane::playtest {

JournalCounts::JournalCounts(std::filesystem::path path, std::string_view service)
    : path(std::move(path)), wanted(fmt::format(R"("service":"{}","event":")", service)) {
  Look();
  counts.clear();
}

void JournalCounts::Look() {
  const std::optional<Identity> now = IdentityOf(AT_FDCWD, path);
  if (followed && now != followed) {
    // The file that was followed is full: its last lines are in the copy set aside.
    const std::filesystem::path aside = path.string() + ".1";
    if (IdentityOf(AT_FDCWD, aside) != followed)
      throw PlayFailure(
          "{} was set aside more than once, or removed, since it was last read: what was written "
          "in between cannot be counted",
          path.filename().string());
    ReadOn(aside);
    followed.reset();
  }
  if (!now) return;
  if (!followed) {
    // The game cannot write to a journal that its user cannot open either.
    if (access(path.c_str(), R_OK) != 0) return;
    followed = now;
    offset = 0;
  }
  ReadOn(path);
}

int JournalCounts::Of(std::string_view event) const {
  const auto found = counts.find(event);
  return found == counts.end() ? 0 : found->second;
}

std::optional<JournalCounts::Identity> JournalCounts::IdentityOf(int descriptor,
                                                                 const std::filesystem::path& path) {
  struct statx status{};
  const int flags = path.empty() ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW;
  if (statx(descriptor, path.c_str(), flags, STATX_TYPE | STATX_NLINK | STATX_INO | STATX_BTIME, &status) !=
      0)
    return std::nullopt;
  // A link, a pipe, a folder or a file with other names is no journal of the game's: it sets such a thing
  // aside and starts a file of its own, which is followed from its start.
  if (!S_ISREG(status.stx_mode) || status.stx_nlink != 1) return std::nullopt;
  const bool made = (status.stx_mask & STATX_BTIME) != 0;
  return Identity{.device = makedev(status.stx_dev_major, status.stx_dev_minor),
                  .inode = status.stx_ino,
                  .madeSeconds = made ? status.stx_btime.tv_sec : 0,
                  .madeNanoseconds = made ? status.stx_btime.tv_nsec : 0};
}

void JournalCounts::ReadOn(const std::filesystem::path& file) {
  const FileDescriptor read(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status{};
  if (!read || fstat(read.Number(), &status) != 0 || IdentityOf(read.Number(), {}) != followed)
    throw PlayFailure("{} changed while it was read", file.filename().string());
  if (status.st_size < offset)
    throw PlayFailure("{} was cut short from {} to {} bytes: lines that were counted are lost",
                      file.filename().string(), offset, status.st_size);

  std::string bytes(static_cast<size_t>(status.st_size - offset), '\0');
  const ssize_t got = pread(read.Number(), bytes.data(), bytes.size(), offset);
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  // A line still being written is read whole at the next look.
  bytes.resize(bytes.rfind('\n') == std::string::npos ? 0 : bytes.rfind('\n') + 1);
  offset += static_cast<off_t>(bytes.size());

  for (const std::string_view line : Split(bytes, '\n')) {
    const size_t start = line.find(wanted);
    if (start == line.npos) continue;
    const std::string_view rest = line.substr(start + wanted.size());
    const std::string_view event = rest.substr(0, rest.find('"'));
    if (const auto found = counts.find(event); found != counts.end()) {
      ++found->second;
    } else {
      counts.emplace(event, 1);
    }
  }
}

}  // namespace morvane::playtest
