/*
 * Keeps the preferences as JSON in a main file and a backup. Reading takes the main file if it
 * parses, else restores it from the backup, else starts empty; values that are neither number nor
 * text are handed back apart. Writing renders both copies under a lock and skips revisions that
 * are not newer than the last one written. Reading and writing share one size limit, so a text too
 * large to be read back is not written.
 */
#include "engine/core/preferences_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr size_t kMaxBytes = PreferencesFile::kMaxBytes;

// One copy of the preferences as it was found.
struct Copy {
  std::optional<PreferenceValues> values;
  ForeignValues foreign;
  // Why there are none, to follow the file's name. Empty when there is no file.
  std::string fault;

  bool Missing() const { return !values && fault.empty(); }
};

// Invalid UTF-8 is replaced, where the library's default would throw out of a save.
std::string Dump(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Copy Load(const fs::path& path) {
  const DataFileRead file = ReadDataFile(path, kMaxBytes);
  if (!file.bytes) return {.fault = file.fault};

  const Json json = Json::parse(*file.bytes, nullptr, /*allow_exceptions=*/false);
  // A text that does not parse yields a discarded value, which is no object either, so this
  // catches both cases.
  if (!json.is_object()) return {.fault = "is damaged"};
  PreferenceValues values;
  ForeignValues foreign;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number()) {
      values[key] = value.get<double>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      foreign[key] = Dump(value);
    }
  }
  return {.values = std::move(values), .foreign = std::move(foreign)};
}

// "preferences.json is damaged, and was set aside as preferences.json.damaged"
std::string SetAsideFor(const fs::path& path, const Copy& copy) {
  if (copy.Missing()) return path.string() + " is missing";
  const std::optional<fs::path> aside = SetAside(path);
  return fmt::format("{} {}{}", path.string(), copy.fault,
                     aside ? ", and was set aside as " + aside->filename().string() : "");
}

Json ToJson(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const double number = std::get<double>(value);
  // Below 2^53 a whole double converts to an integer exactly, so 3.0 is written as 3, while 0.5
  // stays a double.
  const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
  return whole ? Json(static_cast<int64_t>(number)) : Json(number);
}

// "{\n  "key": value,\n  ...\n}\n", which `Bytes` and `EntryBytes` measure without writing it.
std::string ToText(const PreferenceValues& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) json[key] = ToJson(value);
  return Dump(json, 2) + '\n';
}

// Each copy that could not be read is set aside, not overwritten: only what has been read is written.
Copy Recover(const fs::path& path, const fs::path& backupPath, const Copy& main) {
  Copy backup = Load(backupPath);
  const std::string mainFault = SetAsideFor(path, main);
  if (!backup.values) {
    Log::Warn("{}. {}: There is no good copy: starting afresh.", mainFault, SetAsideFor(backupPath, backup));
    return {.values = PreferenceValues()};
  }
  Log::Warn("{}. Using the last good copy, {}.", mainFault, backupPath.filename().string());
  try {
    WriteFileAtomically(path, ToText(*backup.values));
  } catch (const std::system_error& error) {
    // A failed restore is only logged: the run still gets the backup's values.
    Log::Error("The preferences were not restored: {}", error.what());
  }
  return backup;
}

}  // namespace

size_t PreferencesFile::Bytes(const PreferenceValues& values) {
  // An empty object is "{}\n", 3 bytes. With entries, the braces and their line ends take 4, less
  // the comma that the last entry lacks. {"a": 1} comes to 3 + (3 + 1 + 6) = 13.
  size_t bytes = 3;
  for (const auto& [key, value] : values) bytes += EntryBytes(key, value);
  return bytes;
}

// Two blanks, the key, ": ", the value and ",\n".
size_t PreferencesFile::EntryBytes(std::string_view key, const PreferenceValue& value) {
  return Dump(Json(key)).size() + Dump(ToJson(value)).size() + 6;
}

PreferencesFile::PreferencesFile(const fs::path& folder)
    : path(folder / "preferences.json"), backupPath(folder / "preferences.json.backup") {}

PreferenceCopies PreferencesFile::Read() const {
  Copy main = Load(path);
  if (main.values) {
    Copy backup = Load(backupPath);
    if (!backup.values && !backup.Missing()) {
      Log::Warn("{} {}. It is made anew from {}.", backupPath.string(), backup.fault,
                path.filename().string());
    }
    return {.values = std::move(*main.values),
            .backup = std::move(backup.values).value_or(PreferenceValues()),
            .foreign = std::move(main.foreign)};
  }
  // With neither file there, nothing was lost, so the run starts empty without a warning.
  if (main.Missing() && Load(backupPath).Missing()) return {};
  Copy recovered = Recover(path, backupPath, main);
  // Both sets are the same here, so the caller finds no differences between the copies.
  return {.values = *recovered.values, .backup = *recovered.values, .foreign = std::move(recovered.foreign)};
}

void PreferencesFile::Write(const PreferenceValues& values, const PreferenceValues& backup,
                            uint64_t revision) {
  const std::scoped_lock lock(mutex);
  // Saves may reach the lock out of order. Once revision 7 is on disk, a late 6 must not replace
  // it.
  if (revision <= writtenRevision) return;
  try {
    const std::string text = ToText(values);
    if (text.size() > kMaxBytes) {
      Log::Error(
          "The preferences were not saved: they would be larger than 8 MiB, and could not be read back");
      return;
    }
    std::string backupText = backup == values ? text : ToText(backup);
    // The backup may hold more values than the main file. When they take it past the limit, it
    // gets the main text.
    if (backupText.size() > kMaxBytes) backupText = text;
    WriteFileAtomically(path, text);
    WriteFileAtomically(backupPath, backupText);
    // Set only after both writes, so that a failure in either leaves this revision free to be
    // tried again.
    writtenRevision = revision;
  } catch (const std::system_error& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

}  // namespace morvane
