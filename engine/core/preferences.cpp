#include "engine/core/preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/preferences_file.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace morvane {
namespace {

// Changes come in bursts, and one write serves a whole burst.
constexpr double kSaveDelaySeconds = 0.5;

struct Store {
  PreferenceValues values;
  std::shared_ptr<PreferencesFile> file;
  uint64_t revision = 0;
  std::optional<double> saveAt;
};

PerRun<Store> store;

template <class T>
const T* Find(std::string_view key) {
  const auto found = store->values.find(key);
  return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T GetNumber(std::string_view key, T fallback) {
  const double* number = Find<double>(key);
  const bool fits =
      number && *number >= std::numeric_limits<T>::lowest() && *number <= std::numeric_limits<T>::max();
  return fits ? static_cast<T>(*number) : fallback;
}

void Changed() {
  ++store->revision;
  if (!store->saveAt) store->saveAt = Time::Real() + kSaveDelaySeconds;
}

void Set(std::string_view key, const PreferenceValue& value) {
  const auto [entry, added] = store->values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  Changed();
}

}  // namespace

bool Preferences::Has(std::string_view key) {
  return store->values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return GetNumber(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return GetNumber(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = Find<std::string>(key);
  return text ? *text : std::string(fallback);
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
  if (store->values.erase(std::string(key)) > 0) Changed();
}

void Preferences::DeleteAll() {
  store->values.clear();
  Changed();
}

void Preferences::Save() {
  store->saveAt.reset();
  Workers::Run([snapshot = *store] { snapshot.file->Write(snapshot.values, snapshot.revision); });
}

void Preferences::Open(const std::filesystem::path& folder) {
  store->file = std::make_shared<PreferencesFile>(folder);
  store->values = store->file->Read();
}

void Preferences::SaveIfDue() {
  if (store->saveAt && Time::Real() >= *store->saveAt) Save();
}

void Preferences::SaveAndWait() {
  store->file->Write(store->values, store->revision);
}

}  // namespace morvane
