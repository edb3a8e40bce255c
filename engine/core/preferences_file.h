#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace morvane {

using PreferenceValue = std::variant<double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// `preferences.json`, a flat JSON object, and beside it a copy to fall back on.
class PreferencesFile {
 public:
  explicit PreferencesFile(const std::filesystem::path& folder);

  // A file that is missing, damaged, unreadable, too large or no regular file is set aside, and the copy
  // takes its place. Whatever was wrong, and which copy was used, is logged.
  PreferenceValues Read() const;

  // From any thread. Does nothing when this revision or a later one is on disk. A failure is logged.
  void Write(const PreferenceValues& values, uint64_t revision);

 private:
  const std::filesystem::path path;
  const std::filesystem::path backupPath;
  std::mutex mutex;
  uint64_t writtenRevision = 0;
};

}  // namespace morvane
