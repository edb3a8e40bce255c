/*
 * Runs the popup in which the user confirms consent or opens the legal texts. Initialize connects
 * the button and the links; OK stores the answer and starts the closing animation, and a link
 * leads to the privacy policy module.
 */
#include "sdk/privacy_analytics_config/consent/detailed_consent_view.h"

#include "engine/core/app_info.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"

namespace morvane::sdk {

void DetailedConsentView::Describe(Fields& fields) {
  fields.Required("popupAnimator", popupAnimator);
  fields.Required("thanksForDownloadingText", thanksForDownloadingText);
  fields.Required("consentText", consentText);
  fields.Required("okButton", okButton);
  fields.Method("OnClose", this, &DetailedConsentView::OnClose);
  fields.Method("OpenPrivacyPolicy", this, &DetailedConsentView::OpenPrivacyPolicy);
  fields.Method("OpenTermsAndConditions", this, &DetailedConsentView::OpenTermsAndConditions);
}

void DetailedConsentView::Initialize() {
  okButton->onClick.Add(this, &DetailedConsentView::OnOk);
  consentText->onLinkClicked.Add(this, &DetailedConsentView::OnLinkClicked);

  // A bad translation must not cost the user the button.
  Guarded(this, [this] {
    // The element's own text serves as the format: "Thanks for {0}" with an app named Demo becomes
    // "Thanks for Demo". The placeholder is used up by this.
    const std::string& format = thanksForDownloadingText->GetText();
    thanksForDownloadingText->SetText(fmt::format(fmt::runtime(format), AppInfo::Current().name));
  });
}

void DetailedConsentView::OpenPrivacyPolicy() {
  PrivacyPolicy::DisplayPrivacyPolicy();
}

void DetailedConsentView::OpenTermsAndConditions() {
  PrivacyPolicy::DisplayTermsAndConditions();
}

void DetailedConsentView::OnDisable() {
  // The button may already be gone when the view is disabled.
  if (okButton) okButton->onClick.Remove(this, &DetailedConsentView::OnOk);
}

void DetailedConsentView::OnOk() {
  // Stored before the closing starts, so the answer is known by the time the dismissal finishes
  // the consent flow.
  DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
  popupAnimator->SetBool("close", true);
}

// The ids are those that DataConsentLocalizedView writes into its links; any other id is ignored.
void DetailedConsentView::OnLinkClicked(const std::string& id) {
  if (id == kPrivacyLink) OpenPrivacyPolicy();
  if (id == kTermsLink) OpenTermsAndConditions();
}

}  // namespace morvane::sdk
