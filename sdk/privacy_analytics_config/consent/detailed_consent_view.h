#pragma once

#include <string>

#include "engine/animation/animator/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "sdk/privacy_analytics_config/consent/consent_prompt_view_base.h"

namespace morvane::sdk {

// The default consent popup: a page with links to the privacy policy and the terms, whose button stores Yes.
// Its animator calls `OnClose` at the end of the state that the flag "close" leads to.
class DetailedConsentView final : public ConsentPromptViewBase {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;

  void OpenPrivacyPolicy();
  void OpenTermsAndConditions();

 private:
  void OnDisable() override;
  void OnOk();
  void OnClose() { NotifyPromptDismissed(); }
  void OnLinkClicked(const std::string& id);

  Ref<Animator> popupAnimator;
  Ref<UiText> thanksForDownloadingText;
  Ref<UiText> consentText;
  Ref<Button> okButton;
};

}  // namespace morvane::sdk
