/*
 * Turns language sheets into a table of texts by key and language code. Parse reads the file, cuts
 * it into lines, maps the title row to columns, then adds each later row through that map. Lines
 * and cells are views into the loaded sheet, and only the table holds copies.
 */
#include "sdk/foundation/localization/data_utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <span>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/io/shipped_files.h"
#include "sdk/foundation/localization/globarin.h"

namespace morvane::sdk {
namespace {

using Cells = std::vector<std::string_view>;
using Columns = std::map<std::size_t, std::string>;  // Language codes by cell position.

// Cell 0 heads the keys, so languages start at 1: Key, English, French gives {1: "en", 2: "fr"} if
// the locales have those codes. A repeated language keeps its first column.
Columns ReadTitles(const Cells& cells, const std::vector<Locale>& candidates) {
  Columns columns;
  for (std::size_t position = 1; position < cells.size(); ++position) {
    const auto locale = std::ranges::find(candidates, cells[position], &Locale::englishName);
    if (locale == candidates.end()) {
      Log::Error("{} title is not a valid language.", cells[position]);
    } else if (std::ranges::count(columns, locale->code, &Columns::value_type::second) > 0) {
      Log::Error("{} title not unique.", cells[position]);
    } else {
      columns[position] = locale->code;
    }
  }
  return columns;
}

void ReadRow(const Cells& cells, const Columns& columns, TextTable& output) {
  const auto [row, isNew] = output.try_emplace(std::string(cells.front()));
  // Rows from earlier sheets sharing this output count too, which is why the first sheet to hold a
  // key wins.
  if (!isNew) return Log::Error("{} key not unique.", row->first);
  for (const auto& [position, code] : columns) {
    // A row may be shorter than the title row, and the languages beyond its end get no entry. An
    // empty cell within it is stored as an empty text, which a lookup finds like any other.
    if (position < cells.size()) row->second[code] = cells[position];
  }
}

}  // namespace

std::optional<std::string> DataUtility::Read(const std::string& path) {
  return ShippedFiles::IsShippedPath(path) ? ShippedFiles::Read(path) : ReadFile(path);
}

std::vector<std::string_view> DataUtility::Lines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<std::string_view> lines = Split(text, '\n');
  // A final newline leaves one empty piece after it, which is no line: "a\r\nb\n" gives "a" and
  // "b". Blank lines elsewhere stay.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::string DataUtility::Md5(const std::string& absolutePath) {
  const std::optional<std::string> bytes = Read(absolutePath);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned size = 0;
  if (!bytes || EVP_Digest(bytes->data(), bytes->size(), digest.data(), &size, EVP_md5(), nullptr) != 1)
    return "";
  // The buffer fits the largest digest, so only the first size bytes, 16 for MD5, are formatted.
  // Two digits for each keep leading zeros: byte 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

void DataUtility::Parse(const std::string& path, char separator, bool onlyActiveLanguages,
                        TextTable& output) {
  const std::optional<std::string> sheet = Read(path);
  if (!sheet) return Log::Error("Could not read {}", path);
  const LanguageConfig& config = *Globarin::Config();
  const std::vector<Locale> candidates = onlyActiveLanguages ? config.ActiveLocales() : config.locales;

  Columns columns;
  for (const std::string_view line : Lines(*sheet)) {
    const Cells cells = Split(line, separator);
    // Lines are tried as the title row until one yields a column, so a sheet that names no known
    // language adds nothing.
    if (columns.empty()) {
      columns = ReadTitles(cells, candidates);
    } else {
      ReadRow(cells, columns, output);
    }
  }
}

}  // namespace morvane::sdk
