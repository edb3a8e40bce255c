#include "engine/core/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/preferences_file.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace morvane {
namespace {

// Changes come in bursts, and one write serves a whole burst.
constexpr double kSaveDelaySeconds = 0.5;

// A longer text is shown cut short in the log.
constexpr size_t kLoggedTextLength = 40;

struct Store {
  PreferenceValues values;
  // The values of the copy that the launch found differing, of keys that this run has not read or written.
  PreferenceValues unsettled;
  // What the file of `values` holds of a kind that no preference takes, of keys that this run has not
  // written.
  ForeignValues foreign;
  // The size of the file of `values`.
  size_t bytes = 0;
  // The keys whose values could not be read, and were logged.
  std::set<std::string, std::less<>> unreadable;
  std::shared_ptr<PreferencesFile> file;
  uint64_t revision = 0;
  std::optional<double> saveAt;
};

PerRun<Store> store;

// The number in a range that a value holds, also as a text.
std::optional<double> NumberIn(const PreferenceValue& value, double least, double most) {
  double number = 0;
  if (const auto* held = std::get_if<double>(&value)) {
    number = *held;
  } else {
    const std::string& text = std::get<std::string>(value);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
  }
  if (!(number >= least && number <= most)) return std::nullopt;
  return number;
}

std::string CutShort(std::string_view text, std::string_view quote = "") {
  if (text.size() <= kLoggedTextLength) return fmt::format("{0}{1}{0}", quote, text);
  return fmt::format("{0}{1}...{0} ({2} bytes)", quote, text.substr(0, kLoggedTextLength), text.size());
}

std::string Shown(const PreferenceValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
  return CutShort(std::get<std::string>(value), "\"");
}

void EraseForeign(std::string_view key) {
  if (const auto found = store->foreign.find(key); found != store->foreign.end()) store->foreign.erase(found);
}

void Changed() {
  ++store->revision;
  if (!store->saveAt) store->saveAt = Time::Real() + kSaveDelaySeconds;
}

// From now on the run's value of the key is the one that both copies are to hold.
std::optional<PreferenceValue> Settle(std::string_view key) {
  const auto found = store->unsettled.find(key);
  if (found == store->unsettled.end()) return std::nullopt;
  PreferenceValue copy = std::move(found->second);
  store->unsettled.erase(found);
  return copy;
}

void Put(std::string_view key, const PreferenceValue& value, size_t bytes) {
  const auto [entry, added] = store->values.try_emplace(std::string(key), value);
  if (!added) {
    store->bytes -= PreferencesFile::EntryBytes(key, entry->second);
    entry->second = value;
  }
  store->bytes += bytes;
  Changed();
}

// The entry that takes the most room, other than that of `spared`.
std::optional<std::pair<std::string, size_t>> Largest(const std::string_view* spared = nullptr) {
  std::optional<std::pair<std::string, size_t>> largest;
  for (const auto& [each, value] : store->values) {
    const size_t bytes = PreferencesFile::EntryBytes(each, value);
    if ((!spared || each != *spared) && (!largest || bytes > largest->second)) largest = {each, bytes};
  }
  return largest;
}

void LeaveOut(const std::string& key, size_t bytes) {
  Log::Warn(
      "The preference \"{}\" is left out: with its {} bytes, the preferences would be larger than 8 MiB", key,
      bytes);
  Settle(key);
  store->values.erase(key);
  store->bytes -= bytes;
  Changed();
}

void Set(std::string_view key, const PreferenceValue& value) {
  Settle(key);
  EraseForeign(key);
  const auto found = store->values.find(key);
  if (found != store->values.end() && found->second == value) return;

  const size_t bytes = PreferencesFile::EntryBytes(key, value);
  const size_t old = found == store->values.end() ? 0 : PreferencesFile::EntryBytes(key, found->second);
  if (store->bytes - old + bytes > PreferencesFile::kMaxBytes) {
    // The largest gives way. Leaving it out makes room enough, as it is no smaller than this value.
    const auto largest = Largest(&key);
    if (!largest || largest->second < bytes) {
      Log::Warn(
          "The preference \"{}\" is not changed: with {} bytes, the preferences would be larger than 8 MiB",
          key, bytes);
      return;
    }
    LeaveOut(largest->first, largest->second);
  }
  Put(key, value, bytes);
}

// Logs the value that cannot be read by key, shown as it is, and gives the copy's in its place if that one
// can be.
std::optional<PreferenceValue> Replace(std::string_view key, std::string_view shown, std::string_view wanted,
                                       const std::function<bool(const PreferenceValue&)>& readable) {
  std::optional<PreferenceValue> copy = Settle(key);
  if (copy && !readable(*copy)) copy.reset();
  if (!store->unreadable.emplace(key).second) return std::nullopt;
  Log::Warn("The saved \"{}\" cannot be read as {}: {}. {}", key, wanted, shown,
            copy ? fmt::format("The copy's {} is used in its place", Shown(*copy))
                 : std::string("The copy has none to use in its place"));
  if (copy) Set(key, *copy);
  return copy;
}

// How a value that no preference may hold is shown, when the file holds one for the key.
std::optional<std::string> ShownForeign(std::string_view key) {
  const auto found = store->foreign.find(key);
  if (found == store->foreign.end()) return std::nullopt;
  return CutShort(found->second);
}

template <class T>
T GetNumber(std::string_view key, T fallback, double least, std::string_view wanted) {
  const double most = std::numeric_limits<T>::max();
  const auto readable = [&](const PreferenceValue& value) { return !!NumberIn(value, least, most); };
  const auto found = store->values.find(key);
  if (found == store->values.end()) {
    const std::optional<std::string> foreign = ShownForeign(key);
    const std::optional<PreferenceValue> copy =
        foreign ? Replace(key, *foreign, wanted, readable) : (Settle(key), std::nullopt);
    return copy ? static_cast<T>(*NumberIn(*copy, least, most)) : fallback;
  }
  if (const std::optional<double> number = NumberIn(found->second, least, most)) {
    Settle(key);
    if (std::holds_alternative<std::string>(found->second)) {
      Log::Warn("The saved \"{}\" is a number written as a text, {}: it is read as {}", key,
                Shown(found->second), *number);
      Set(key, *number);
    }
    return static_cast<T>(*number);
  }
  const std::optional<PreferenceValue> copy = Replace(key, Shown(found->second), wanted, readable);
  return copy ? static_cast<T>(*NumberIn(*copy, least, most)) : fallback;
}

PreferenceValues BackupValues() {
  PreferenceValues backup = store->values;
  for (const auto& [key, value] : store->unsettled) backup.insert_or_assign(key, value);
  return backup;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
  return store->values.contains(key) || store->foreign.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback, int least) {
  return GetNumber(key, fallback, least,
                   fmt::format("a number from {} to {}", least, std::numeric_limits<int>::max()));
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return GetNumber(key, fallback, std::numeric_limits<float>::lowest(),
                   "a number of at most 3.4e38 either way");
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto isText = [](const PreferenceValue& value) { return std::holds_alternative<std::string>(value); };
  const auto found = store->values.find(key);
  std::optional<PreferenceValue> copy;
  if (found == store->values.end()) {
    const std::optional<std::string> foreign = ShownForeign(key);
    copy = foreign ? Replace(key, *foreign, "a text", isText) : (Settle(key), std::nullopt);
  } else if (const auto* text = std::get_if<std::string>(&found->second)) {
    Settle(key);
    return *text;
  } else {
    copy = Replace(key, Shown(found->second), "a text", isText);
  }
  return copy ? std::get<std::string>(*copy) : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, static_cast<double>(value));
}

// JSON has no way to write a number that is not finite.
void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, std::isfinite(value) ? value : 0.0);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::Delete(std::string_view key) {
  Settle(key);
  EraseForeign(key);
  const auto found = store->values.find(key);
  if (found == store->values.end()) return;
  store->bytes -= PreferencesFile::EntryBytes(key, found->second);
  store->values.erase(found);
  Changed();
}

void Preferences::DeleteAll() {
  store->values.clear();
  store->unsettled.clear();
  store->foreign.clear();
  store->bytes = PreferencesFile::Bytes({});
  Changed();
}

Task<std::monostate> Preferences::Save() {
  store->saveAt.reset();
  return Workers::Run([file = store->file, values = store->values, backup = BackupValues(),
                       revision = store->revision] { file->Write(values, backup, revision); });
}

void Preferences::Open(const std::filesystem::path& folder) {
  store->file = std::make_shared<PreferencesFile>(folder);
  PreferenceCopies copies = store->file->Read();
  store->values = std::move(copies.values);
  store->foreign = std::move(copies.foreign);
  store->unsettled.clear();
  store->unreadable.clear();
  for (auto& [key, value] : copies.backup) {
    const auto found = store->values.find(key);
    if (found == store->values.end() || found->second != value)
      store->unsettled.emplace(key, std::move(value));
  }
  // Whatever a value of a kind that no preference takes is read as, it cannot be: the copy's is taken at
  // once.
  for (auto foreign = store->foreign.begin(); foreign != store->foreign.end();) {
    std::optional<PreferenceValue> copy = Settle(foreign->first);
    if (!copy) {
      ++foreign;
      continue;
    }
    Log::Warn("The saved \"{}\" cannot be read: {}. The copy's {} is used in its place", foreign->first,
              CutShort(foreign->second), Shown(*copy));
    store->values.emplace(foreign->first, std::move(*copy));
    foreign = store->foreign.erase(foreign);
    Changed();
  }
  // Only a file written by someone else, without blanks, can hold more than the file that it becomes.
  store->bytes = PreferencesFile::Bytes(store->values);
  while (store->bytes > PreferencesFile::kMaxBytes) {
    const auto largest = Largest();
    LeaveOut(largest->first, largest->second);
  }
}

void Preferences::SaveIfDue() {
  if (store->saveAt && Time::Real() >= *store->saveAt) Save();
}

void Preferences::SaveAndWait() {
  store->file->Write(store->values, BackupValues(), store->revision);
}

}  // namespace morvane
