/*
 * Fills the language drop-down and keeps the chosen language code. Start reads the active locales
 * first, then builds the rows from them and last selects the language to show, since each step
 * uses the result of the one before. A pick comes back through LanguageChanged, which finds the
 * code by the displayed name, saves it, switches the localization and tells the listeners.
 */
#include "game/shell/settings/localization_manager.h"

#include "engine/content/fields.h"
#include "engine/io/device.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/foundation/localization/globarin.h"

namespace morvane::game {
namespace {

constexpr const char* kFallbackLanguage = "en";

}  // namespace

std::string LocalizationManager::DisplayName(const std::string& nativeName) {
  if (nativeName.empty()) return nativeName;
  if (nativeName.starts_with("i") || nativeName.starts_with("\xC4\xB0")) {
    return "I" + nativeName.substr(nativeName.starts_with("i") ? 1 : 2);
  }
  std::string name = nativeName;
  // The cast matters because toupper is undefined for negative values, which bytes above 127 can
  // be where char is signed.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

LocalizationManager::LanguageList LocalizationManager::GetLanguageList() {
  LanguageList languages;
  for (const Locale& locale : sdk::Globarin::ActiveLocales())
    languages.emplace_back(locale.code, DisplayName(locale.nativeName));
  return languages;
}

std::string LocalizationManager::NameOf(const std::string& code) const {
  // Codes must match exactly: "en-US" does not find a locale listed as "en".
  const auto found = std::ranges::find(languageDictionary, code, &LanguageList::value_type::first);
  return found == languageDictionary.end() ? "" : found->second;
}

void LocalizationManager::Describe(Fields& fields) {
  fields.Optional("dropdown", dropdown);
  fields.Optional("dropDownLabel", dropDownLabel);
  fields.Method("LanguageChanged", this, &LocalizationManager::LanguageChanged);
}

void LocalizationManager::OnEnable() {
  // Every pick counts, also of the language shown: the player can always ask for it again.
  if (dropdown) dropdown->onItemPicked.Add(this, [this](int) { LanguageChanged(); });
}

void LocalizationManager::OnDisable() {
  // The handler captures this and is registered under it, so that it can be taken off here;
  // OnEnable adds it again.
  if (dropdown) dropdown->onItemPicked.RemoveAll(this);
}

void LocalizationManager::Start() {
  if (!dropdown) return;
  languageDictionary = GetLanguageList();
  PopulateDropdown();
  SetDefaultLanguage();
}

void LocalizationManager::PopulateDropdown() {
  languagesList.clear();
  for (const auto& [code, name] : languageDictionary) languagesList.push_back(name);
  dropdown->SetOptions(languagesList);
}

void LocalizationManager::SetDefaultLanguage() {
  std::string code = PlayerPrefsManager::SelectedLanguageKey();
  if (code.empty()) code = Device::SystemLanguage();
  // Covers a saved code that is no longer offered as well as a device language that never was.
  if (NameOf(code).empty()) code = kFallbackLanguage;
  selectedLanguageKey = code;
  PlayerPrefsManager::SetSelectedLanguageKey(code);
  const std::string name = NameOf(code);
  if (dropDownLabel) dropDownLabel->SetText(name);
  // Rows have the order of languagesList, so the position found is the row to select.
  const auto found = std::ranges::find(languagesList, name);
  if (found != languagesList.end())
    dropdown->SetValueSilently(static_cast<int>(found - languagesList.begin()));
}

void LocalizationManager::LanguageChanged() {
  const std::string caption = dropdown->Caption() ? dropdown->Caption()->GetText() : "";
  for (const auto& [code, name] : languageDictionary) {
    if (name != caption) continue;
    selectedLanguageKey = code;
    PlayerPrefsManager::SetSelectedLanguageKey(code);
    sdk::Globarin::ChangeLanguageByCode(code);
  }
  OnLanguageChanged.Raise();
}

}  // namespace morvane::game
