#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace morvane {

using PreferenceValue = std::variant<double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Values of a kind that no preference takes (true, null, a list, an object), by key, as JSON: a value that
// cannot be read, as a text that holds no number cannot. The others of their file are read all the same.
using ForeignValues = std::map<std::string, std::string, std::less<>>;

// What a launch finds: the values to go on with, and those that the copy holds, to fall back on for a value
// that cannot be read as what it should be. The copy's are empty when it could not be read.
struct PreferenceCopies {
  PreferenceValues values;
  PreferenceValues backup;
  // Those of the file of `values` that are not among them.
  ForeignValues foreign;
};

// `preferences.json`, a flat JSON object, and beside it a copy to fall back on.
class PreferencesFile {
 public:
  // Far more than the saved state of a whole game, and little enough to read at every start. A larger file
  // is not read, so none is written.
  static constexpr size_t kMaxBytes = size_t{8} << 20;

  // The size of the file of these values, and what one entry adds to it.
  static size_t Bytes(const PreferenceValues& values);
  static size_t EntryBytes(std::string_view key, const PreferenceValue& value);

  explicit PreferencesFile(const std::filesystem::path& folder);

  // A file that is missing, damaged, unreadable, too large or no regular file is set aside, and the copy
  // takes its place. Whatever was wrong, and which copy was used, is logged.
  PreferenceCopies Read() const;

  // From any thread. The copy is written with its own values, which differ from the file's only where the
  // launch found them differing and they have not been settled since. Does nothing when this revision or a
  // later one is on disk. A failure is logged.
  void Write(const PreferenceValues& values, const PreferenceValues& backup, uint64_t revision);

 private:
  const std::filesystem::path path;
  const std::filesystem::path backupPath;
  std::mutex mutex;
  uint64_t writtenRevision = 0;
};

}  // namespace morvane
