#pragma once

#include <string>

#include "sdk/foundation/framework/module.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_config.h"

namespace morvane::sdk {

class PrivacyPolicyDebugger;
class PrivacyPolicyView;

// Shows the privacy policy and the terms, in the browser or in a popup. Starting fetches the popup's texts;
// the pages can be shown whether or not that has happened.
class PrivacyPolicy final : public Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  static void DisplayPrivacyPolicy();
  static void DisplayTermsAndConditions();
  static void CloseActivePopup();

  static const std::string& PrivacyPolicyText() { return Config().privacyPolicyText; }
  static const std::string& TermsAndConditionsText() { return Config().termsAndConditionsText; }
  static const std::string& PrivacyPolicyURL() { return Config().privacyPolicyURL.url; }
  static const std::string& TermsAndConditionsURL() { return Config().termsAndConditionsURL.url; }

 private:
  void OnInitialize(ResultCallback setResult) override;
  Routine FetchTexts(ResultCallback setResult);
  void OnTimeout();
  void Display(const std::string& title, const std::string& url, const std::string& text);

  RoutineHandle fetchRoutine;
  Ref<PrivacyPolicyView> activeView;
};

}  // namespace morvane::sdk
