/*
 * Holds the ids and options with which the consent service starts the platform, read from content
 * by Describe.
 */
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "platform/usercentrics/usercentrics.h"

namespace morvane::sdk {

// Which of the publisher's set-ups the consent platform starts with.
class UsercentricsDataUsageConsentServiceConfig final : public Asset {
 public:
  // Each field is optional, so content may leave out an id, and the getters then return whatever
  // the member holds by default.
  void Describe(Fields& fields) override {
    fields.Optional("settingsIdIos", settingsIdIos);
    fields.Optional("settingsIdAndroid", settingsIdAndroid);
    fields.Optional("rulesetIdIos", rulesetIdIos);
    fields.Optional("rulesetIdAndroid", rulesetIdAndroid);
    fields.Optional("Options", options);
  }

  const std::string& SettingsID() const { return settingsIdAndroid; }
  const std::string& RulesetID() const { return rulesetIdAndroid; }

  platform::UsercentricsOptions options;

 private:
  std::string settingsIdIos;
  std::string settingsIdAndroid;
  std::string rulesetIdIos;
  std::string rulesetIdAndroid;
};

}  // namespace morvane::sdk
