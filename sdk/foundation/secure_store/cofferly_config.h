#pragma once

#include <algorithm>
#include <cctype>

#include "engine/content/fields.h"

namespace morvane::sdk {

// The pass phrase of every store. It never goes into a log or a message.
class CofferlyConfig final : public Asset {
 public:
  static constexpr std::size_t kPassPhraseLength = 100;

  void Describe(Fields& fields) override {
    fields.Required("passPhrase", passPhrase).Check([this] {
      const bool valid = passPhrase.size() == kPassPhraseLength &&
                         std::ranges::all_of(passPhrase, [](unsigned char c) { return std::isalnum(c); });
      return valid ? "" : "must be 100 ASCII letters and digits";
    });
  }

  std::string passPhrase;
};

}  // namespace morvane::sdk
