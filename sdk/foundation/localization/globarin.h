#pragma once

#include "sdk/foundation/framework/async_singleton.h"
#include "sdk/foundation/localization/language_config.h"
#include "sdk/foundation/localization/localize_helper.h"

namespace morvane::sdk {

// The game's language: which one is active, its texts, and the event that tells of a switch. It starts at
// load, so a later `Initialize` does nothing. It is for the main thread.
class Globarin final : public AsyncSingletonBehaviour<Globarin> {
 public:
  // Carries the code that was asked for. Every helper has the new texts by then.
  static inline StaticEvent<const std::string&> OnLanguageChange;

  // The load hook.
  static void InjectDefault();

  // Starts the core with its sole service. A second one is refused.
  static void SetService(std::string_view name, std::shared_ptr<ILocalizeService> service);
  static const std::shared_ptr<ILocalizeService>& MainService();

  // The main service's text for the key, or else the fallback.
  static std::string Get(std::string_view key, std::string_view fallback = {});

  // False, and nothing changes, when no configured locale has the code.
  static bool ChangeLanguageByCode(const std::string& languageCode);

  // Switches every helper, unless the language is active already.
  static void InvokeLanguageChange(const std::string& newLanguage);

  // Only raises the event.
  static void InvokeLanguageChange();

  // Empty before the first switch.
  static std::string ActiveLanguageCode();
  static std::vector<Locale> ActiveLocales();

  // The name of the active language's font. When it is empty, texts keep their own.
  static std::string SpecialFont();

  static Ref<LanguageConfig> Config();

 private:
  friend class BaseLocalizeHelper;

  static void AddHelper(BaseLocalizeHelper& helper);
  static void InitializeDefault();

  void OnInitialize(ResultCallback setResult) override;
};

}  // namespace morvane::sdk
