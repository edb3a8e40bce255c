#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace morvane {
namespace {

namespace fs = std::filesystem;

FileDescriptor OpenFile(const fs::path& path, int flags) {
  return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC, 0644));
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
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// A folder that cannot be made shows as a failure of whatever is then done in it.
void MakeFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file = OpenFile(path, O_RDONLY | O_NONBLOCK);
  const std::optional<size_t> size = SizeOfRegularFile(file);
  if (!size) return std::nullopt;

  std::string bytes(*size, '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count == 0) bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  MakeFolder(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  const FileDescriptor file = OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file || !WriteAll(file, bytes) || fsync(file.Number()) != 0 ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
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

void BoundedFile::AppendLine(std::string_view line) {
  const std::string bytes = std::string(line.substr(0, maxBytes - 1)) + '\n';
  if (size + bytes.size() > maxBytes) {
    if (rename(path.c_str(), (path.string() + ".1").c_str()) != 0) unlink(path.c_str());
    Open();
  }
  if (size + bytes.size() <= maxBytes && WriteAll(file, bytes)) size += bytes.size();
}

void BoundedFile::Open() {
  file = OpenFile(path, O_WRONLY | O_CREAT | O_APPEND);
  size = SizeOfRegularFile(file).value_or(0);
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
