#pragma once

#include "engine/content/fields.h"
#include "engine/io/locale.h"

namespace morvane::sdk {

// The game's languages. Maps go by a language's English name, except the hashes, which go by its code.
class LanguageConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;

  // Reports what `Reconcile` finds or would have to change, and every key that one language has and another
  // lacks.
  void Validate() override;

  // Brings the default's code and the switches in line with `locales`, and notes in `validationError` what
  // cannot be.
  void Reconcile();

  // Null when there is none. These also find a language that is switched off.
  const Locale* GetLocale(std::string_view code) const;
  const Locale* GetLocaleByName(std::string_view name) const;

  std::vector<Locale> ActiveLocales() const;

  // These add and remove the language's switch, which starts off.
  void AddLocale(const Locale& locale) { activeLocaleSettings.try_emplace(locale.englishName, false); }
  bool RemoveLocale(const Locale& locale) { return activeLocaleSettings.erase(locale.englishName) > 0; }

  // The caption and the value of each choice of a language picker.
  static std::vector<std::pair<std::string, std::string>> GetLanguageNames();

  // The listed hash of the language's file. One that is not listed is taken from the file.
  std::string SourceHash(const std::string& code) const;

  std::vector<Locale> locales;
  std::map<std::string, bool> activeLocaleSettings;  // A language without an entry is off.
  std::map<std::string, std::string> specialFonts;
  std::map<std::string, std::string> md5Hashes;
  std::string defaultFont;
  std::string defaultLanguage = "English";
  std::string defaultLanguageCode = "en";
  std::string validationError;

 private:
  std::vector<std::string> FaultsOfLanguageFiles() const;
};

}  // namespace morvane::sdk
