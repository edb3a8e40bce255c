#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane {
class Dropdown;
class UiText;
}  // namespace morvane

namespace morvane::game {

// Offers the languages that the game has in its drop-down, starts with the saved or the device's language,
// and switches to the one that the player picks.
class LocalizationManager final : public sdk::SingletonBehaviour<LocalizationManager> {
 public:
  // After the player has picked a language, also the one that was already shown.
  static inline StaticEvent<> OnLanguageChanged;

  // Language codes and the names that the languages give themselves, capitalised, in the order of the
  // active locales.
  using LanguageList = std::vector<std::pair<std::string, std::string>>;
  static LanguageList GetLanguageList();
  // "español" is shown as "Español". A leading i, dotted or not, becomes a plain capital I.
  static std::string DisplayName(const std::string& nativeName);

  void Describe(Fields& fields) override;

  void PopulateDropdown();
  void SetDefaultLanguage();
  void LanguageChanged();

  LanguageList languageDictionary;
  std::vector<std::string> languagesList;
  std::string selectedLanguageKey;

 private:
  // Empty when it is not offered.
  std::string NameOf(const std::string& code) const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Ref<Dropdown> dropdown;
  Ref<UiText> dropDownLabel;
};

}  // namespace morvane::game
