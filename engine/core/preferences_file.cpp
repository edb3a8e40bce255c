#include "engine/core/preferences_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::optional<PreferenceValues> Load(const fs::path& path) {
  const Json json = Json::parse(ReadFile(path).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;

  PreferenceValues values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number()) {
      values[key] = value.get<double>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

Json ToJson(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const double number = std::get<double>(value);
  const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
  return whole ? Json(static_cast<int64_t>(number)) : Json(number);
}

std::string ToText(const PreferenceValues& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) json[key] = ToJson(value);
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& folder)
    : path(folder / "preferences.json"), backupPath(folder / "preferences.json.backup") {}

PreferenceValues PreferencesFile::Read() const {
  std::error_code ignored;
  if (!fs::exists(path, ignored)) return {};
  if (std::optional<PreferenceValues> values = Load(path)) return std::move(*values);
  return Recover();
}

PreferenceValues PreferencesFile::Recover() const {
  // Copied, not renamed: were the program to die with no file in place, the next launch would start afresh.
  const fs::path aside = path.string() + ".damaged";
  std::error_code notKept;
  fs::copy_file(path, aside, fs::copy_options::overwrite_existing, notKept);

  const std::optional<PreferenceValues> backup = Load(backupPath);
  Log::Warn("{} is damaged{}. {}", path.string(),
            notKept ? "" : " and was kept as " + aside.filename().string(),
            backup ? "Using the last good copy." : "There is no good copy: starting afresh.");
  PreferenceValues values = backup.value_or(PreferenceValues());
  try {
    WriteFileAtomically(path, ToText(values));
  } catch (const std::system_error& error) {
    Log::Error("The preferences were not restored: {}", error.what());
  }
  return values;
}

void PreferencesFile::Write(const PreferenceValues& values, uint64_t revision) {
  const std::scoped_lock lock(mutex);
  if (revision <= writtenRevision) return;
  try {
    const std::string text = ToText(values);
    WriteFileAtomically(path, text);
    WriteFileAtomically(backupPath, text);
    writtenRevision = revision;
  } catch (const std::system_error& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

}  // namespace morvane
