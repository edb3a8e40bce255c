/*
 * Looks a key up in the module's table and picks one text by language. With "de" active and "en"
 * as default, a row holding only "en" and "fr" gives the "en" text.
 */
#include "sdk/foundation/localization/basic_localize_helper.h"

#include "sdk/foundation/localization/globarin.h"

namespace morvane::sdk {

std::optional<std::string> BasicLocalizeHelper::TryGet(std::string_view key) const {
  if (!dataStore) return std::nullopt;
  // For a sheet-backed store, this call may run the import.
  const TextTable& table = dataStore->Data();
  const auto row = table.find(key);
  if (row == table.end()) return std::nullopt;

  const Texts& texts = row->second;
  auto text = texts.find(ActiveLanguage());
  if (text == texts.end() && Globarin::Config()) text = texts.find(Globarin::Config()->defaultLanguageCode);
  if (text == texts.end()) return std::nullopt;
  return text->second;
}

}  // namespace morvane::sdk
