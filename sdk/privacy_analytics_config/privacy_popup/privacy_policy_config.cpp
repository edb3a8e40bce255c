/*
 * Lists the config's fields under their content names and has page addresses checked for https.
 */
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_config.h"

#include "engine/io/url.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {

void PageUrl::Describe(Fields& fields) {
  // A blank address passes, because for a fetch address it means that there is nothing to fetch.
  // One with the scheme "http" gets the message.
  fields.Optional("url", url).Check([this] {
    return IsBlankText(url) || UrlScheme(url) == "https" ? "" : "must be an https address";
  });
}

// The strings are the names used in the content, "Mode" with its capital included, so renaming a
// member must not change its string.
void PrivacyPolicyConfig::Describe(Fields& fields) {
  fields.Optional("privacyPolicyURL", privacyPolicyURL);
  fields.Optional("termsAndConditionsURL", termsAndConditionsURL);
  fields.Optional("Mode", mode);
  fields.Optional("fetchRequestTimeout", fetchRequestTimeout);
  fields.Optional("privacyPolicyTextFetchURL", privacyPolicyTextFetchURL);
  fields.Optional("termsAndConditionsTextFetchURL", termsAndConditionsTextFetchURL);
  fields.Optional("privacyPolicyText", privacyPolicyText);
  fields.Optional("termsAndConditionsText", termsAndConditionsText);
  fields.Optional("portraitTemplate", portraitTemplate);
  fields.Optional("wideScreenTemplate", wideScreenTemplate);
  fields.Optional("androidSystemBackButtonEnabled", androidSystemBackButtonEnabled);
}

}  // namespace morvane::sdk
