#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane {

// "Warning [tag] text"
std::string ToString(const LogEntry& entry);

// Prints warnings and worse.
class TerminalLog final : public ILogSink {
 public:
  void Write(const LogEntry& entry) override;
};

// Keeps everything, with the time, in a file of bounded size.
class FileLog final : public ILogSink {
 public:
  explicit FileLog(std::filesystem::path path);
  void Write(const LogEntry& entry) override;

 private:
  BoundedFile file;
};

// Keeps everything for a test or a tool to read.
class MemoryLog final : public ILogSink {
 public:
  void Write(const LogEntry& entry) override;

  std::vector<LogEntry> Entries() const;
  std::vector<LogEntry> Errors() const;  // Exceptions included.

  // How many entries hold `fragment` in the form that `ToString` gives them.
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }

  // Removes the entries that hold `fragment` and tells how many there were.
  int Take(std::string_view fragment);
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};

}  // namespace morvane
