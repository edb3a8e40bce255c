#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace morvane {

// Room that the files that may give way (logs, journals, downloads) leave free on the disk of the data
// folder, so that the saves still fit when it is nearly full.
inline constexpr size_t kRoomKeptForSaves = size_t{256} * 1024;

// Nothing when there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A file of the data folder, which anyone may have put anything in.
struct DataFileRead {
  std::optional<std::string> bytes;
  // Why a file that is there gave no bytes, to follow its name: "cannot be read: Permission denied", "is not
  // a regular file", "is larger than 8 MiB". Empty when it was read, or there is nothing there.
  std::string fault;

  bool Missing() const { return !bytes && fault.empty(); }
};

// Reads a file of the data folder without following a link or waiting on a pipe. A file of more than
// `maxBytes` counts as a fault, and is not read.
DataFileRead ReadDataFile(const std::filesystem::path& path, size_t maxBytes);

// Removes whatever is at `path`: a file, a pipe, a link (never what it leads to), or a folder with all that
// is in it. It stays on the disk and the mount of the folder that holds `path`: no link is followed, and no
// folder of another file system, nor one mounted over another, is entered. What cannot be removed without
// that is moved aside under a fresh name beside it, "<name>-1" or the next that is free. True when nothing is
// left at `path`, false when something there could be neither removed nor moved (a mount at `path` itself).
// It logs nothing, as it may serve the log. Every file and folder that the program removes goes this way.
bool Remove(const std::filesystem::path& path);

// Moves whatever is at `path` (a file, a link, a pipe, a folder) to "<path>.damaged", in place of an earlier
// one; when the earlier one cannot be removed, to "<path>.damaged-1" or the next that is free. Gives the new
// name, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// Whether what is at `path` is a folder of the program's own: no link, and on the same mount as the folder
// that holds it. Anything else there is set aside, with a warning, and a folder made in its place. False when
// that cannot be done (a folder of another file system mounted there): nothing may then be kept in it.
bool MakeRealFolder(const std::filesystem::path& path);

// Whether the disk of `folder` has room for `bytes` more and `kRoomKeptForSaves` besides.
bool HasRoomFor(const std::filesystem::path& folder, size_t bytes);

// Whenever the program or the machine dies, the file holds all of its old bytes or all of the new ones.
// Makes missing folders. Writes no file but its own: a link at the path is replaced, not followed, and a
// folder there is set aside with a warning. The new bytes go first to "<path>.tmp", or, while that name is
// taken by what cannot be removed, to "<path>.tmp-1" or the next that is free. Throws `std::system_error`,
// and has then left the old file as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Where the running program's own file lies.
std::filesystem::path ProgramFolder();

// Owns a file descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number = -1) : number(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~FileDescriptor();

  int Number() const { return number; }
  explicit operator bool() const { return number >= 0; }

 private:
  int number;
};

// A file of lines that never grows past a limit: when it is full it becomes "<name>.1" and starts anew.
// It gives way to the saves: on a disk that has no room beyond `kRoomKeptForSaves` it first drops
// "<name>.1", then the lines. A line is written whole or not at all. What is at the path and is no regular
// file, or has other names too, is set aside, and the file made anew. It logs nothing itself, as it may be
// the log.
class BoundedFile {
 public:
  BoundedFile(std::filesystem::path path, size_t maxBytes);

  // Whether the line was written.
  bool AppendLine(std::string_view line);

  // What was wrong with the file, once: "morvane.log is not a regular file, and was set aside as ...", or
  // "morvane.log cannot be opened: Permission denied. ...".
  std::optional<std::string> TakeNote();

 private:
  void Open();
  bool MakeRoomFor(size_t bytes);

  std::filesystem::path path;
  size_t maxBytes;
  size_t size = 0;
  FileDescriptor file;
  std::optional<std::string> note;
};

// Keeps other copies of the program out of a folder, which it makes if need be. The lock goes with the
// process, however that ends. Throws `std::runtime_error` when another copy holds it.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor lock;
};

}  // namespace morvane
