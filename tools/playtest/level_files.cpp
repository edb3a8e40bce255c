/*
 * Lists the playable levels and finds the one a user's shorthand means. AllLevels reads each file
 * only to leave out abstract ones, and FindLevel then searches the list it is given, comparing
 * simplified names.
 */
#include "tools/playtest/level_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace morvane::playtest {
namespace {

constexpr std::string_view kFolder = "levels";
constexpr std::string_view kExtension = ".yaml";

// Without parsing it, so that one broken level does not keep the others from being played.
bool IsAbstract(const std::string& yaml) {
  // The newline in front lets a key on the very first line match too. An indented "abstract:" does
  // not count.
  return ("\n" + yaml).find("\nabstract:") != std::string::npos;
}

std::string LettersAndDigits(std::string_view name) {
  std::string kept;
  for (const unsigned char letter : name) {
    if (std::isalnum(letter)) kept += static_cast<char>(std::tolower(letter));
  }
  return kept;
}

}  // namespace

bool IsLevelDocument(std::string_view document) {
  return document.starts_with(fmt::format("{}/", kFolder));
}

std::string ShortName(const std::string& document) {
  return std::filesystem::path(document).stem();
}

std::vector<std::string> AllLevels(const ContentLibrary& content) {
  std::vector<std::string> levels;
  for (const std::string& file : content.List(kFolder, kExtension)) {
    // A file that cannot be read counts as not abstract, so it stays in the list.
    if (!IsAbstract(content.Read(file).value_or(""))) {
      levels.push_back(file.substr(0, file.size() - kExtension.size()));
    }
  }
  // Shorter names first puts level_9 before level_10, which sorting by letters would not. Equal
  // lengths keep the order of the listing.
  std::ranges::stable_sort(levels, {}, &std::string::size);
  return levels;
}

std::string FindLevel(const std::vector<std::string>& levels, const std::string& name) {
  const std::string wanted = LettersAndDigits(ShortName(name));
  for (const std::string& level : levels) {
    const std::string own = LettersAndDigits(ShortName(level));
    // "Level_3" becomes "level3" and matches directly, while "3" matches through the prefix. The
    // first match in the list wins.
    if (own == wanted || own == "level" + wanted) return level;
  }
  throw std::invalid_argument(fmt::format("no file in content/{} is the level \"{}\"", kFolder, name));
}

}  // namespace morvane::playtest
