#include "engine/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

FileDescriptor OpenFile(const fs::path& path, int flags) {
  return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC, 0644));
}

// Why an open file of lines is not one to append to, to follow its name. A file of other names too, a hard
// link, would take the lines wherever else it lies.
std::optional<std::string_view> FaultOfFileOfLines(const FileDescriptor& file) {
  struct stat status{};
  if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return "is not a regular file";
  if (status.st_nlink > 1) return "has other names";
  return std::nullopt;
}

std::optional<size_t> SizeOfRegularFile(const FileDescriptor& file) {
  struct stat status{};
  if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written == 0) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

std::optional<std::string> ReadAll(const FileDescriptor& file, size_t size) {
  std::string bytes(size, '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count == 0) bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return bytes;
}

// A folder that cannot be made shows as a failure of whatever is then done in it.
void MakeFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
}

std::string InBytes(size_t bytes) {
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
  if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0) return fmt::format("{} KiB", bytes >> 10);
  return fmt::format("{} bytes", bytes);
}

// Errors with which an open refuses what is no regular file: a link, a folder, a pipe without a reader.
bool IsNotAFile(int error) {
  return error == ELOOP || error == EISDIR || error == ENXIO || error == EWOULDBLOCK;
}

// How many fresh names are tried before giving up, and how deep a folder is removed: what lies deeper is
// left, and so moved aside with the folder that holds it.
constexpr int kFreshNamesTried = 1000;
constexpr int kDeepestFolder = 64;

std::string FreshName(const fs::path& base, int number) {
  return fmt::format("{}-{}", base.string(), number);
}

// Moves what is at `from` to the first free name of "<base>-1", "<base>-2", ..., replacing nothing.
std::optional<fs::path> MoveToFreshName(const fs::path& from, const fs::path& base) {
  for (int number = 1; number <= kFreshNamesTried; ++number) {
    const std::string name = FreshName(base, number);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
    if (errno == EINVAL) {  // A file system that cannot refuse to replace: a name seen free must do.
      struct stat status{};
      if (lstat(name.c_str(), &status) != 0 && errno == ENOENT && rename(from.c_str(), name.c_str()) == 0)
        return name;
    } else if (errno != EEXIST && errno != ENOTEMPTY) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Where an open folder lies: its disk, and the mount it was reached through, which tells apart a folder
// bound over another one of the same disk. A kernel without mount ids tells them by the disk alone.
struct Mount {
  dev_t disk = 0;
  uint64_t id = 0;
  bool operator==(const Mount&) const = default;
};

std::optional<Mount> MountOf(const FileDescriptor& folder) {
  struct statx status{};
  if (statx(folder.Number(), "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &status) != 0)
    return std::nullopt;
  return Mount{makedev(status.stx_dev_major, status.stx_dev_minor),
               (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : 0};
}

bool RemoveIn(int folder, const char* name, const Mount& mount, int depth);

// Removes what it can of what the folder holds.
void EmptyFolder(const FileDescriptor& folder, const Mount& mount, int depth) {
  DIR* const listing = fdopendir(dup(folder.Number()));
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") RemoveIn(folder.Number(), entry->d_name, mount, depth + 1);
  }
  closedir(listing);
}

// Whether nothing is left at `name` in `folder`. A folder is entered only once it has been opened without
// following a link, and is seen to lie on the same mount as the one that holds it.
bool RemoveIn(int folder, const char* name, const Mount& mount, int depth) {
  if (unlinkat(folder, name, 0) == 0 || errno == ENOENT) return true;
  if ((errno != EISDIR && errno != EPERM) || depth > kDeepestFolder) return false;
  const FileDescriptor inner(openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!inner) return errno == ENOENT;
  if (MountOf(inner) != mount) return false;
  EmptyFolder(inner, mount, depth);
  return unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

// Whether the folder at `path`, reached without following a link, lies on the mount of the one that holds it.
bool LiesWithItsHolder(const fs::path& path) {
  const FileDescriptor folder = OpenFile(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  const FileDescriptor holder =
      OpenFile(path.has_parent_path() ? path.parent_path() : fs::path("."), O_RDONLY | O_DIRECTORY);
  if (!folder || !holder) return false;
  const std::optional<Mount> mount = MountOf(folder);
  return mount && mount == MountOf(holder);
}

FileDescriptor CreateFile(const fs::path& path) {
  return OpenFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
}

// The usual temporary file of a write, or while something that cannot be removed holds its name, a fresh one.
FileDescriptor CreateTemporaryFor(const fs::path& path, fs::path& temporary) {
  temporary = path.string() + ".tmp";
  if (Remove(temporary)) {
    if (FileDescriptor file = CreateFile(temporary)) return file;
    if (errno != EEXIST) return FileDescriptor();
  }
  const fs::path usual = temporary;
  for (int number = 1; number <= kFreshNamesTried; ++number) {
    temporary = FreshName(usual, number);
    if (FileDescriptor file = CreateFile(temporary)) return file;
    if (errno != EEXIST) break;
  }
  return FileDescriptor();
}

size_t FreeBytes(const struct statvfs& disk) {
  return static_cast<size_t>(disk.f_bavail) * disk.f_frsize;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file = OpenFile(path, O_RDONLY | O_NONBLOCK);
  const std::optional<size_t> size = SizeOfRegularFile(file);
  if (!size) return std::nullopt;
  return ReadAll(file, *size);
}

DataFileRead ReadDataFile(const fs::path& path, size_t maxBytes) {
  const FileDescriptor file = OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  if (!file) {
    const int error = errno;
    if (error == ENOENT) return {};
    if (IsNotAFile(error)) return {.fault = "is not a regular file"};
    return {.fault = fmt::format("cannot be read: {}", std::strerror(error))};
  }
  const std::optional<size_t> size = SizeOfRegularFile(file);
  if (!size) return {.fault = "is not a regular file"};
  if (*size > maxBytes) return {.fault = "is larger than " + InBytes(maxBytes)};
  std::optional<std::string> bytes = ReadAll(file, *size);
  if (!bytes) return {.fault = fmt::format("cannot be read: {}", std::strerror(errno))};
  return {.bytes = std::move(bytes)};
}

bool Remove(const fs::path& path) {
  const fs::path holder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const FileDescriptor folder = OpenFile(holder, O_RDONLY | O_DIRECTORY);
  if (!folder) return errno == ENOENT;
  const std::optional<Mount> mount = MountOf(folder);
  if (mount && RemoveIn(folder.Number(), path.filename().c_str(), *mount, 0)) return true;
  return MoveToFreshName(path, path).has_value();
}

std::optional<fs::path> SetAside(const fs::path& path) {
  const fs::path aside = path.string() + ".damaged";
  if (rename(path.c_str(), aside.c_str()) == 0) return aside;
  if (errno == ENOENT) return std::nullopt;
  if (Remove(aside) && rename(path.c_str(), aside.c_str()) == 0) return aside;
  return MoveToFreshName(path, aside);
}

bool MakeRealFolder(const fs::path& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) == 0) {
    const bool folder = S_ISDIR(status.st_mode);
    if (folder && LiesWithItsHolder(path)) return true;
    const std::optional<fs::path> aside = SetAside(path);
    Log::Warn("{} is {}, and {}", path.string(), folder ? "a folder of another file system" : "not a folder",
              aside ? "was set aside as " + aside->filename().string() : "could not be set aside");
    if (!aside) return false;
  }
  MakeFolder(path);
  return true;
}

bool HasRoomFor(const fs::path& folder, size_t bytes) {
  struct statvfs disk{};
  return statvfs(folder.c_str(), &disk) != 0 || FreeBytes(disk) >= bytes + kRoomKeptForSaves;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  MakeFolder(path.parent_path());
  fs::path temporary;
  const FileDescriptor file = CreateTemporaryFor(path, temporary);
  bool written = file && WriteAll(file, bytes) && fsync(file.Number()) == 0 &&
                 rename(temporary.c_str(), path.c_str()) == 0;
  int error = errno;
  if (file && !written && (error == EISDIR || error == ENOTEMPTY || error == EEXIST)) {
    const std::optional<fs::path> aside = SetAside(path);
    written = aside && rename(temporary.c_str(), path.c_str()) == 0;
    error = errno;
    if (aside)
      Log::Warn("{} is not a regular file, and was set aside as {}", path.string(),
                aside->filename().string());
  }
  if (!written) {
    if (file) Remove(temporary);
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
  }
  // The new name lasts only once the folder has reached the disk too.
  if (const FileDescriptor folder = OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY))
    fsync(folder.Number());
}

fs::path ProgramFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

FileDescriptor::~FileDescriptor() {
  if (number >= 0) close(number);
}

BoundedFile::BoundedFile(fs::path path, size_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {
  MakeFolder(this->path.parent_path());
  Open();
}

bool BoundedFile::AppendLine(std::string_view line) {
  const std::string bytes = std::string(line.substr(0, maxBytes - 1)) + '\n';
  if (size + bytes.size() > maxBytes) {
    if (rename(path.c_str(), (path.string() + ".1").c_str()) != 0) Remove(path);
    Open();
  }
  if (!file || size + bytes.size() > maxBytes || !MakeRoomFor(bytes.size())) return false;
  if (WriteAll(file, bytes)) {
    size += bytes.size();
    return true;
  }
  if (ftruncate(file.Number(), static_cast<off_t>(size)) != 0) {
    Open();  // Whatever is there now, the next line starts on a line of its own.
  }
  return false;
}

std::optional<std::string> BoundedFile::TakeNote() {
  return std::exchange(note, std::nullopt);
}

void BoundedFile::Open() {
  constexpr int kFlags = O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK;
  file = OpenFile(path, kFlags);
  std::optional<std::string_view> fault;
  if (file) {
    fault = FaultOfFileOfLines(file);
  } else if (IsNotAFile(errno)) {
    fault = "is not a regular file";
  } else {
    // There is nothing to set aside: a file that the program may not open, or a folder it may not write in.
    note =
        fmt::format("{} cannot be opened: {}. Nothing is written to it", path.string(), std::strerror(errno));
  }
  if (fault) {
    file = FileDescriptor();
    const std::optional<fs::path> aside = SetAside(path);
    note = fmt::format("{} {}, and {}", path.string(), *fault,
                       aside ? "was set aside as " + aside->filename().string() : "could not be set aside");
    file = OpenFile(path, kFlags | O_EXCL);
  }
  size = file ? SizeOfRegularFile(file).value_or(0) : 0;
  if (file && size > 0 && size <= maxBytes) {
    // A line cut short by a death is ended, so that the next one stands on its own.
    char last = '\n';
    if (pread(file.Number(), &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n' &&
        WriteAll(file, "\n"))
      ++size;
  }
}

bool BoundedFile::MakeRoomFor(size_t bytes) {
  struct statvfs disk{};
  const auto roomy = [&] {
    return fstatvfs(file.Number(), &disk) != 0 || FreeBytes(disk) >= bytes + kRoomKeptForSaves;
  };
  if (roomy()) return true;
  Remove(path.string() + ".1");
  return roomy();
}

// The folder itself is locked, which needs no right to write in it.
FolderLock::FolderLock(const fs::path& folder) {
  MakeFolder(folder);
  lock = OpenFile(folder, O_RDONLY | O_DIRECTORY);
  if (lock && flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Another copy of the program is already running on " + folder.string());
  }
}

}  // namespace morvane
