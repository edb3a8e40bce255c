/*
 * Holds the active language and carries a switch through to everyone who shows text. Setting the
 * service starts the initialization, which picks a language and switches to it. A switch stores
 * the new code, changes each helper, and then asks the main service to announce it, which may
 * raise the event later, once its texts are ready. The service, code and helpers share one per-run
 * state.
 */
#include "sdk/foundation/localization/globarin.h"

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/io/device.h"
#include "sdk/foundation/framework/qv_utility.h"
#include "sdk/foundation/localization/default_localize_service.h"
#include "sdk/foundation/localization/localization_utility.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {
namespace {

// Kept apart from the component, so that texts can be had until the very end of the run.
struct Language {
  // Set once; SetService refuses to replace it.
  std::shared_ptr<ILocalizeService> mainService;
  std::string activeLanguageCode;
  // Entries can turn empty when their helper is gone, so they are tested before use.
  std::vector<Ref<BaseLocalizeHelper>> activeHelpers;
};

PerRun<Language> language;

void ClearCopiesOnFirstRun() {
  // Go by the value, not the name: true means the clearing has already been done. It is set last,
  // so a run that stops midway clears again next time.
  if (LocalizationUtility::IsFirstLangInitialization()) return;
  // A copy that is left has no hash, so it is replaced before it is read.
  Remove(LocalizationUtility::PersistentLanguagesFolder());
  LocalizationUtility::CheckRootDirectory();
  LocalizationUtility::SetIsFirstLangInitialization(true);
}

}  // namespace

void Globarin::InjectDefault() {
  SetService("DefaultLocalizeService", std::make_shared<DefaultLocalizeService>());
}

void Globarin::SetService(std::string_view name, std::shared_ptr<ILocalizeService> service) {
  const SceneObject& self = Instance()->Self();
  if (MainService()) {
    return LogExtensions::Error(
        self, fmt::format("Cannot register {}, localization service has already been initialized.", name));
  }
  // Has to be in place before Initialize, which reports failure when there is no service.
  language->mainService = std::move(service);
  LogExtensions::Debug(self, fmt::format("{} is registered as sole service Globarin", name));
  Initialize();
}

const std::shared_ptr<ILocalizeService>& Globarin::MainService() {
  return language->mainService;
}

std::string Globarin::Get(std::string_view key, std::string_view fallback) {
  return MainService() ? MainService()->Get(key, fallback) : std::string(fallback);
}

void Globarin::OnInitialize(ResultCallback setResult) {
  if (IsReady()) return;
  if (!Config()) LogExtensions::Error(Self(), "LanguageConfig does not exist.");
  if (!Config() || !MainService()) return setResult(InitializationResult::FailedToInitialize);

  ClearCopiesOnFirstRun();
  InitializeDefault();
  setResult(InitializationResult::Initialized);
}

void Globarin::InitializeDefault() {
  const std::string wanted =
      Preferences::GetString(LocalizationUtility::kPrefActiveLanguage, Device::SystemLanguage());
  // A saved choice goes before the device's language, and either has to be a configured locale.
  // With neither "pt" among the locales nor a saved choice, a "pt" device gets the default
  // language.
  ChangeLanguageByCode(Config()->GetLocale(wanted) ? wanted : Config()->defaultLanguageCode);
}

// Also true when the language is active already, though then no helper is changed and no event
// follows.
bool Globarin::ChangeLanguageByCode(const std::string& languageCode) {
  if (!Config() || !Config()->GetLocale(languageCode)) {
    LogExtensions::Error(Instance()->Self(), "Cannot find a " + languageCode + " in existing locales.");
    return false;
  }
  InvokeLanguageChange(languageCode);
  return true;
}

void Globarin::InvokeLanguageChange(const std::string& newLanguage) {
  if (newLanguage == ActiveLanguageCode()) return;
  // Stored before the helpers change, so that anything they look up already sees the new language.
  language->activeLanguageCode = newLanguage;
  // Walks a copy, since a helper's change could lead to AddHelper, which alters the list. The code
  // is read afresh for each, so a nested switch gives the remaining helpers the latest one.
  for (const Ref<BaseLocalizeHelper>& helper : std::vector(language->activeHelpers)) {
    if (helper) helper->Change(ActiveLanguageCode());
  }
  if (MainService()) MainService()->InvokeLanguageChangeWhenReady();
}

void Globarin::InvokeLanguageChange() {
  OnLanguageChange.Raise(ActiveLanguageCode());
}

std::string Globarin::ActiveLanguageCode() {
  return language->activeLanguageCode;
}

std::vector<Locale> Globarin::ActiveLocales() {
  return Config() ? Config()->ActiveLocales() : std::vector<Locale>();
}

std::string Globarin::SpecialFont() {
  const Locale* locale = Config() ? Config()->GetLocale(ActiveLanguageCode()) : nullptr;
  if (!locale) return "";
  // Special fonts are keyed by the locale's English name, such as "French", not by its code. A
  // language without an entry gets the default font.
  const auto special = Config()->specialFonts.find(locale->englishName);
  return special == Config()->specialFonts.end() ? Config()->defaultFont : special->second;
}

Ref<LanguageConfig> Globarin::Config() {
  return QVUtility::LoadConfig<LanguageConfig>();
}

void Globarin::AddHelper(BaseLocalizeHelper& helper) {
  // Empty entries are dropped here, when a new helper joins, which keeps the list from growing
  // with helpers that are gone.
  std::erase_if(language->activeHelpers, [](const Ref<BaseLocalizeHelper>& each) { return !each; });
  language->activeHelpers.emplace_back(&helper);
}

}  // namespace morvane::sdk
