#pragma once

#include "sdk/foundation/localization/data_utility.h"

namespace morvane::sdk {

// One language's texts, written one to a line as "key = text". The text may hold "=" itself. A line without
// "=", or that starts with one, is a remark.
struct LanguageFile {
  static LanguageFile Parse(std::string_view content);

  Texts texts;

  // A sentence for each line that was skipped: one without a text, or one whose key came before.
  std::vector<std::string> complaints;
};

}  // namespace morvane::sdk
