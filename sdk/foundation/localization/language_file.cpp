/*
 * Turns a language file's content into texts by key, with a complaint for an empty or repeated
 * entry.
 */
#include "sdk/foundation/localization/language_file.h"

namespace morvane::sdk {

LanguageFile LanguageFile::Parse(std::string_view content) {
  LanguageFile file;
  for (const std::string_view line : DataUtility::Lines(content)) {
    const std::size_t sign = line.find('=');
    if (sign == 0 || sign == std::string_view::npos) continue;

    // One character on each side of "=" is dropped unread. In "key = text" the sign is at 4, so
    // the key is the first 3 characters and the text starts at 6.
    const std::size_t textStart = sign + 2;
    if (textStart >= line.size()) {
      file.complaints.push_back("Empty translation: " + std::string(line));
    } else if (!file.texts.emplace(line.substr(0, sign - 1), line.substr(textStart)).second) {
      file.complaints.push_back("Repeated key: " + std::string(line));
    }
  }
  return file;
}

}  // namespace morvane::sdk
