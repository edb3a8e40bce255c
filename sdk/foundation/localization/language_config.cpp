/*
 * Keeps the list of languages, its switches and its default in agreement, and checks them against
 * the shipped text files. `Reconcile` changes the config in place. `Validate` compares the state
 * before and after that, adds what `FaultsOfLanguageFiles` finds, and throws everything as one
 * message.
 */
#include "sdk/foundation/localization/language_config.h"

#include <set>

#include "engine/core/text.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/foundation/localization/language_file.h"
#include "sdk/foundation/localization/localization_utility.h"

namespace morvane::sdk {

void LanguageConfig::Describe(Fields& fields) {
  fields.Required("locales", locales);
  fields.Optional("ActiveLocaleSettings", activeLocaleSettings);
  fields.Optional("SpecialFonts", specialFonts);
  fields.Optional("Md5Hashes", md5Hashes);
  fields.Optional("DefaultFont", defaultFont);
  fields.Optional("DefaultLanguage", defaultLanguage);
  fields.Optional("DefaultLanguageCode", defaultLanguageCode);
}

// The pointer leads into `locales`, so it can dangle once a locale is added or removed there. The
// first match wins.
const Locale* LanguageConfig::GetLocale(std::string_view code) const {
  const auto found = std::ranges::find(locales, code, &Locale::code);
  return found == locales.end() ? nullptr : &*found;
}

const Locale* LanguageConfig::GetLocaleByName(std::string_view name) const {
  const auto found = std::ranges::find(locales, name, &Locale::englishName);
  return found == locales.end() ? nullptr : &*found;
}

std::vector<Locale> LanguageConfig::ActiveLocales() const {
  std::vector<Locale> active;
  std::ranges::copy_if(locales, std::back_inserter(active), [this](const Locale& locale) {
    return activeLocaleSettings.contains(locale.englishName) && activeLocaleSettings.at(locale.englishName);
  });
  return active;
}

std::vector<std::pair<std::string, std::string>> LanguageConfig::GetLanguageNames() {
  std::vector<std::pair<std::string, std::string>> names;
  for (const Locale& locale : Globarin::Config()->locales)
    names.emplace_back(locale.englishName, locale.englishName);
  return names;
}

std::string LanguageConfig::SourceHash(const std::string& code) const {
  if (md5Hashes.contains(code)) return md5Hashes.at(code);
  return DataUtility::Md5(LocalizationUtility::LocalLanguageFilePath(code));
}

void LanguageConfig::Reconcile() {
  const Locale* fallback = GetLocaleByName(defaultLanguage);
  validationError = fallback ? "" : "Default Language Does Not Exist!";
  if (!fallback) return;
  defaultLanguageCode = fallback->code;

  // Rebuilt from `locales`, so a switch whose language is gone is dropped, and a language without
  // a switch gets one that is off. With the locales English and French and the switches {English:
  // on, German: on}, the result is {English: on, French: off}.
  std::map<std::string, bool> switches;
  for (const Locale& locale : locales) {
    if (!switches.emplace(locale.englishName, activeLocaleSettings[locale.englishName]).second) {
      throw std::invalid_argument(locale.englishName + " is listed twice");
    }
  }
  activeLocaleSettings = std::move(switches);

  for (const auto& [name, font] : specialFonts) {
    if (!GetLocaleByName(name)) validationError += "Font " + name + " does not exist\n";
  }
  // `exchange` gives back the old switch, so the warning is written only when the default language
  // was off.
  if (!std::exchange(activeLocaleSettings[defaultLanguage], true))
    Log::Warn("Default Language Set to Active.");
}

void LanguageConfig::Validate() {
  // Both are taken before `Reconcile`, which overwrites the code and the switches; afterwards
  // there would be nothing left to compare with.
  const std::string writtenCode = defaultLanguageCode;
  const std::vector<Locale> writtenActive = ActiveLocales();
  Reconcile();

  // Comes after `Reconcile`, so that the default language's file is checked even if its switch was
  // off as written.
  std::vector<std::string> faults = FaultsOfLanguageFiles();
  if (!validationError.empty()) faults.emplace_back(Trim(validationError));
  if (writtenCode != defaultLanguageCode)
    faults.push_back("DefaultLanguageCode must be " + defaultLanguageCode);
  if (writtenActive != ActiveLocales()) faults.push_back(defaultLanguage + " must be switched on");
  if (!faults.empty()) throw std::invalid_argument(fmt::to_string(fmt::join(faults, "; ")));
}

std::vector<std::string> LanguageConfig::FaultsOfLanguageFiles() const {
  std::vector<std::string> faults;
  std::map<std::string, Texts> languages;
  std::set<std::string> keys;
  for (const Locale& locale : ActiveLocales()) {
    const std::string path = LocalizationUtility::LocalLanguageFilePath(locale.code);
    const std::optional<std::string> content = DataUtility::Read(path);
    if (!content) {
      faults.push_back(locale.code + ".txt is missing");
      // A missing file stays out of `languages`, so it is not reported again for every key.
      continue;
    }
    const std::string hash = DataUtility::Md5(path);
    // Without a listed hash, `SourceHash` hashes this same file, so the check has force only for
    // listed languages.
    if (SourceHash(locale.code) != hash)
      faults.push_back(fmt::format("{}.txt now has the hash {}", locale.code, hash));

    const LanguageFile file = LanguageFile::Parse(*content);
    for (const std::string& complaint : file.complaints) faults.push_back(locale.code + ".txt: " + complaint);
    for (const auto& [key, text] : file.texts) keys.insert(key);
    languages[locale.code] = file.texts;
  }

  // A second pass, since `keys` is complete only when the files have been read. If en has "play"
  // and "quit" but fr only "play", fr is reported for "quit".
  for (const auto& [code, texts] : languages) {
    for (const std::string& key : keys) {
      if (!texts.contains(key)) faults.push_back(fmt::format("{}.txt lacks the key \"{}\"", code, key));
    }
  }
  return faults;
}

}  // namespace morvane::sdk
