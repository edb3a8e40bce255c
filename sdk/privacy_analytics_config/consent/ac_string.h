#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::sdk {

// An additional-consent string, such as "2~1.35~dv.9.35". No id stands twice in it.
struct AdditionalConsent {
  // Nothing when the text is not of two or three parts.
  static std::optional<AdditionalConsent> Parse(std::string_view text);

  std::string version;
  std::vector<std::string> consented;
  std::vector<std::string> disclosedOnly;
};

}  // namespace morvane::sdk
