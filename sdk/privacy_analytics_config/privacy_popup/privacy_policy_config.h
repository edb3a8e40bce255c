#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

enum class RedirectMode { InGamePopup, OpenWebpage };

// The address of a page. It may be blank; the content check asks any other to use https.
struct PageUrl {
  void Describe(Fields& fields);

  std::string url;
};

using HtmlUrl = PageUrl;
using MarkdownUrl = PageUrl;

// Where the privacy policy and the terms come from, and how they are shown.
class PrivacyPolicyConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override;
  bool InternetRequired() const override { return mode == RedirectMode::InGamePopup; }

  HtmlUrl privacyPolicyURL;
  HtmlUrl termsAndConditionsURL;
  RedirectMode mode = RedirectMode::InGamePopup;
  float fetchRequestTimeout = 2.5f;
  MarkdownUrl privacyPolicyTextFetchURL;
  MarkdownUrl termsAndConditionsTextFetchURL;

  // Markdown. A text that is fetched replaces the one written here.
  std::string privacyPolicyText;
  std::string termsAndConditionsText;

  Template portraitTemplate;
  Template wideScreenTemplate;
  bool androidSystemBackButtonEnabled = true;
};

}  // namespace morvane::sdk
