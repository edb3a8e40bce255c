#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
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

// A temporary file left by a write that died is ours, whatever it has become.
void RemoveStale(const fs::path& path) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return;
  std::error_code ignored;
  fs::remove_all(path, ignored);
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

std::optional<fs::path> SetAside(const fs::path& path) {
  const fs::path aside = path.string() + ".damaged";
  if (rename(path.c_str(), aside.c_str()) == 0) return aside;
  std::error_code ignored;
  fs::remove_all(aside, ignored);
  if (rename(path.c_str(), aside.c_str()) == 0) return aside;
  return std::nullopt;
}

void MakeRealFolder(const fs::path& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return;
    const std::optional<fs::path> aside = SetAside(path);
    Log::Warn("{} is not a folder, and {}", path.string(),
              aside ? "was set aside as " + aside->filename().string() : "could not be set aside");
  }
  MakeFolder(path);
}

bool HasRoomFor(const fs::path& folder, size_t bytes) {
  struct statvfs disk{};
  return statvfs(folder.c_str(), &disk) != 0 || FreeBytes(disk) >= bytes + kRoomKeptForSaves;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  MakeFolder(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  RemoveStale(temporary);
  const FileDescriptor file = OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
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
    unlink(temporary.c_str());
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
    if (rename(path.c_str(), (path.string() + ".1").c_str()) != 0) unlink(path.c_str());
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
  unlink((path.string() + ".1").c_str());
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
