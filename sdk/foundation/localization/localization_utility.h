#pragma once

#include <optional>
#include <string>

namespace morvane::sdk {

// Where localisation keeps things: its preferences, the language files that ship, and their copies.
class LocalizationUtility {
 public:
  static constexpr std::string_view kPrefActiveLanguage = "PrefActiveLanguage";
  static constexpr std::string_view kPlayerPrefsFirstLangInitialization =
      "PlayerPrefsFirstLangInitialization";
  static constexpr std::string_view kPlayerPrefsLangImported = "PlayerPrefsLangImported_{0}";

  // Whether a first run has prepared the folder of copies.
  static bool IsFirstLangInitialization();
  static void SetIsFirstLangInitialization(bool value);

  // The hash that a language's source had when it was last copied.
  static std::optional<std::string> TryGetHash(std::string_view languageCode);
  static void SetHash(std::string_view languageCode, std::string_view hash);

  static std::string LocalLanguagesFolder();
  static std::string PersistentLanguagesFolder();
  static std::string LocalLanguageFilePath(std::string_view languageCode);
  static std::string PersistentLanguageFilePath(std::string_view languageCode);

  // Makes the folder of copies if it can. False when the folder there is not the game's own to keep copies
  // in.
  static bool CheckRootDirectory();
};

}  // namespace morvane::sdk
