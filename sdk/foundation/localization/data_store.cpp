/*
 * Checks a module's texts for gaps and fills sheet-backed tables on first use.
 */
#include "sdk/foundation/localization/data_store.h"

#include "engine/core/text.h"
#include "engine/io/shipped_files.h"
#include "sdk/foundation/localization/globarin.h"

namespace morvane::sdk {

// Gathers every gap before it throws, so one error names them all. Without a language config there
// are no active locales and nothing is missing.
void BaseDataStore::Validate() {
  const std::vector<Locale> locales = Globarin::ActiveLocales();
  std::vector<std::string> missing;
  for (const auto& [key, texts] : Data()) {
    for (const Locale& locale : locales) {
      if (!texts.contains(locale.code))
        missing.push_back(fmt::format("\"{}\" has no {} text", key, locale.englishName));
    }
  }
  if (!missing.empty()) throw std::invalid_argument(fmt::to_string(fmt::join(missing, "; ")));
}

void RawDataStore::Describe(Fields& fields) {
  BaseDataStore::Describe(fields);
  fields.Optional("importPaths", importPaths);
}

const TextTable& RawDataStore::Data() {
  if (importPending) Import();
  return data;
}

void RawDataStore::Import() {
  // Cleared before the work, so a sheet that cannot be read is not tried again at each Data call.
  importPending = false;
  std::vector<std::string_view> paths = Split(importPaths, ';');
  std::erase_if(paths, [](std::string_view path) { return Trim(path).empty(); });
  // With no sheets named, the texts described in the asset itself stay.
  if (paths.empty()) return;

  data.clear();
  for (const std::string_view path : paths) {
    DataUtility::Parse(fmt::format("{}/{}", ShippedFiles::Folder(), Trim(path)), '\t', false, data);
  }
}

void RawDataStore::Delete() {
  // Keeps the next Data call from importing again; the table stays empty until Import is called.
  importPending = false;
  data.clear();
}

}  // namespace morvane::sdk
