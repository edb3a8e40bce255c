/*
 * Lowercases ASCII text and lays out JSON for reading.
 */
#include "sdk/privacy_analytics_config/common/text_forms.h"

#include <nlohmann/json.hpp>

namespace morvane::sdk {

std::string LowerCased(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return text;
}

std::string IndentJson(std::string_view json) {
  // The ordered type keeps the keys in their written order, where plain `json` would sort them.
  // Text that is not JSON makes `parse` throw.
  return nlohmann::ordered_json::parse(json).dump(2);
}

}  // namespace morvane::sdk
