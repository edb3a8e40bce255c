/*
 * Holds the fixed table of known languages and finds a row by its code. Content is read through
 * the same search, so it can only name a language that the table lists.
 */
#include "engine/io/locale.h"

#include <fmt/format.h>

namespace morvane {
namespace {

constexpr struct {
  // Plain pointers to literals let the table be built at compile time; `Find` copies them into the
  // strings of a `Locale`.
  const char* code;
  const char* englishName;
  const char* nativeName;
} kLanguages[] = {
    {"ar", "Arabic", "العربية"},
    {"cs", "Czech", "Čeština"},
    {"da", "Danish", "Dansk"},
    {"de", "German", "Deutsch"},
    {"el", "Greek", "Ελληνικά"},
    {"en", "English", "English"},
    {"es", "Spanish", "Español"},
    {"fi", "Finnish", "Suomi"},
    {"fr", "French", "Français"},
    {"hi", "Hindi", "हिन्दी"},
    {"id", "Indonesian", "Bahasa Indonesia"},
    {"it", "Italian", "Italiano"},
    {"ja", "Japanese", "日本語"},
    {"ko", "Korean", "한국어"},
    {"nb", "Norwegian", "Norsk"},
    {"nl", "Dutch", "Nederlands"},
    {"pl", "Polish", "Polski"},
    {"pt", "Portuguese", "Português"},
    {"ru", "Russian", "Русский"},
    {"sv", "Swedish", "Svenska"},
    {"th", "Thai", "ไทย"},
    {"tr", "Turkish", "Türkçe"},
    {"uk", "Ukrainian", "Українська"},
    {"vi", "Vietnamese", "Tiếng Việt"},
    {"zh", "Chinese", "中文"},
};

}  // namespace

std::optional<Locale> Locale::Find(std::string_view code) {
  for (const auto& language : kLanguages) {
    // Comparing with a string_view compares the text, not the pointers. The match is exact: "pt"
    // is found, but "PT" and "pt_BR" are not.
    if (language.code == code) return Locale{language.code, language.englishName, language.nativeName};
  }
  return std::nullopt;
}

void Codec<Locale>::Read(const Node& node, Locale& locale, Reader&) {
  const std::optional<Locale> found = Locale::Find(node.Text());
  // The dereference below relies on `Fail` not returning.
  if (!found) node.Fail(fmt::format("no language has the code \"{}\"", node.text));
  locale = *found;
}

}  // namespace morvane
