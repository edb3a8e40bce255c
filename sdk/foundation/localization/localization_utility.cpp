/*
 * Builds the preference keys and file paths of localisation in one place, so that reading and
 * writing agree on them. A shipped file and its copy have the same name under two different
 * folders. Nothing is cached here: a call asks for the preference or folder anew.
 */
#include "sdk/foundation/localization/localization_utility.h"

#include <fmt/format.h>

#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/io/shipped_files.h"

namespace morvane::sdk {

bool LocalizationUtility::IsFirstLangInitialization() {
  return Preferences::Has(kPlayerPrefsFirstLangInitialization);
}

void LocalizationUtility::SetIsFirstLangInitialization(bool value) {
  Preferences::SetInt(kPlayerPrefsFirstLangInitialization, value ? 1 : 0);
}

std::optional<std::string> LocalizationUtility::TryGetHash(std::string_view languageCode) {
  std::string hash = Preferences::GetString(fmt::format(kPlayerPrefsLangImported, languageCode));
  // A stored hash that is empty counts as none, so a caller has only the optional to test.
  if (hash.empty()) return std::nullopt;
  return hash;
}

// The key must be built as in `TryGetHash`. For "en" it is "PlayerPrefsLangImported_en", so each
// language has an entry of its own.
void LocalizationUtility::SetHash(std::string_view languageCode, std::string_view hash) {
  Preferences::SetString(fmt::format(kPlayerPrefsLangImported, languageCode), hash);
}

std::string LocalizationUtility::LocalLanguagesFolder() {
  return ShippedFiles::Folder() + "/Languages";
}

std::string LocalizationUtility::PersistentLanguagesFolder() {
  return AppInfo::Current().dataFolder / "Languages";
}

// For "en" the path ends in "/Languages/en.txt". The code goes in unchanged, so its case matters
// where file names are case-sensitive.
std::string LocalizationUtility::LocalLanguageFilePath(std::string_view languageCode) {
  return fmt::format("{}/{}.txt", LocalLanguagesFolder(), languageCode);
}

std::string LocalizationUtility::PersistentLanguageFilePath(std::string_view languageCode) {
  return fmt::format("{}/{}.txt", PersistentLanguagesFolder(), languageCode);
}

// Nothing is written through a link there, nor into a folder of another file system. A folder that cannot be
// made shows when the copies are written.
bool LocalizationUtility::CheckRootDirectory() {
  return MakeRealFolder(PersistentLanguagesFolder());
}

}  // namespace morvane::sdk
