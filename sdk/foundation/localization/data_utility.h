#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvane::sdk {

// Texts by key, or one key's texts by language code.
using Texts = std::map<std::string, std::string, std::less<>>;
using TextTable = std::map<std::string, Texts, std::less<>>;

// Reads and hashes files of texts. A path is a shipped file's or an ordinary one.
class DataUtility {
 public:
  static std::optional<std::string> Read(const std::string& path);

  // Without a byte-order mark and the line ends, of either kind. The lines point into `text`.
  static std::vector<std::string_view> Lines(std::string_view text);

  // 32 lower-case hexadecimal digits, or nothing for a file that cannot be read.
  static std::string Md5(const std::string& absolutePath);

  // Adds a sheet to `output`. Its title row names languages in English from the second cell on, and each
  // later row holds a key and its texts. A column or a row that is at fault is logged and skipped.
  static void Parse(const std::string& path, char separator, bool onlyActiveLanguages, TextTable& output);
};

}  // namespace morvane::sdk
