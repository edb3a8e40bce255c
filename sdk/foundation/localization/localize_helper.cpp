/*
 * Switches a helper between languages and remembers the choice. `InitializeDefault` goes through
 * `Change`, which settles on a language, starts the derived class's `LoadData` and then saves the
 * code through `SetActiveLanguage`.
 */
#include "sdk/foundation/localization/localize_helper.h"

#include "engine/core/preferences.h"
#include "engine/io/device.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/foundation/localization/localization_utility.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {

// Runs in the base constructor, when the derived part does not exist yet, so no override of it can
// be reached from here.
void BaseLocalizeHelper::Inject() {
  Globarin::AddHelper(*this);
}

void BaseLocalizeHelper::InitializeDefault() {
  targetLanguage = Preferences::GetString(LocalizationUtility::kPrefActiveLanguage, Device::SystemLanguage());
  Change(targetLanguage);
}

void BaseLocalizeHelper::Change(std::string newLanguage) {
  const Ref<LanguageConfig> config = Globarin::Config();
  if (!config || newLanguage == activeLanguage) return;

  const std::vector<Locale> active = config->ActiveLocales();
  if (std::ranges::find(active, newLanguage, &Locale::code) == active.end()) {
    LogExtensions::Warn(this, "Selected Language " + newLanguage +
                                  " is not among active locales, resetting to default " +
                                  config->defaultLanguageCode + ".");
    newLanguage = config->defaultLanguageCode;
  }
  if (isBusy) return;

  // Raised before `LoadData`, which may clear it before returning. Raised afterwards, it would
  // stay set and block later changes.
  isBusy = true;
  targetLanguage = newLanguage;
  LoadData(targetLanguage);
  SetActiveLanguage(targetLanguage);
}

void BaseLocalizeHelper::SetActiveLanguage(const std::string& code) {
  if (code == activeLanguage) return;
  activeLanguage = code;
  Preferences::SetString(LocalizationUtility::kPrefActiveLanguage, code);
}

}  // namespace morvane::sdk
