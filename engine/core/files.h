#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace morvane {

// Nothing when there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Whenever the program or the machine dies, the file holds all of its old bytes or all of the new ones.
// Makes missing folders. Throws `std::system_error`, and has then left the old file as it was.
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
// Lines that cannot be written are dropped.
class BoundedFile {
 public:
  BoundedFile(std::filesystem::path path, size_t maxBytes);
  void AppendLine(std::string_view line);

 private:
  void Open();

  std::filesystem::path path;
  size_t maxBytes;
  size_t size = 0;
  FileDescriptor file;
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
