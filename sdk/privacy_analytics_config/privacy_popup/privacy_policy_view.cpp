/*
 * Fills the popup and takes it through a closing in two steps. `Awake` subscribes to the button
 * and the back key and makes the popup the active UI. `Close` gives that place up and starts the
 * animation, and `OnClosed` destroys the object when the animation is over.
 */
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_view.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/markdown_text.h"
#include "engine/ui/ui_text.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"

namespace morvane::sdk {
namespace {

constexpr const char* kUiName = "PrivacyPolicyView";

}  // namespace

void PrivacyPolicyView::Describe(Fields& fields) {
  fields.Required("title", title);
  fields.Required("markdownRenderer", markdownRenderer);
  fields.Required("closeButton", closeButton);
  fields.Required("animator", animator);
  fields.Optional("scaleAnimCurve", scaleAnimCurve);
  // The animation finds the method by this string, so the two must agree; without the call the
  // popup would never be destroyed.
  fields.Method("OnClosed", this, &PrivacyPolicyView::OnClosed);
}

const std::string& PrivacyPolicyView::Title() const {
  return title->GetText();
}

void PrivacyPolicyView::SetTitle(std::string value) {
  title->SetText(std::move(value));
}

const std::string& PrivacyPolicyView::Text() const {
  return markdownRenderer->Source();
}

void PrivacyPolicyView::SetText(std::string value) {
  markdownRenderer->SetSource(std::move(value));
}

void PrivacyPolicyView::Awake() {
  closeButton->onClick.Add(this, &PrivacyPolicyView::Close);
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid.Add(this, &PrivacyPolicyView::OnBackKey);
  GlobalEventsManager::SetActiveUI(kUiName);
}

void PrivacyPolicyView::OnBackKey(const std::string& activeUi) {
  // The key belongs to the active UI, so the popup ignores it while another one is on top.
  if (activeUi == kUiName && PrivacyPolicy::Config().androidSystemBackButtonEnabled) Close();
}

void PrivacyPolicyView::Close() {
  // `std::exchange` returns the old value: false for the first call, which goes on, and true for
  // later ones. Button and back key together thus raise `OnClosing` once.
  if (std::exchange(closing, true)) return;
  // A UI that has become active in the meantime keeps its place.
  if (GlobalEventsManager::ActiveUI() == kUiName) GlobalEventsManager::SetActiveUI("");
  closeButton->onClick.Remove(this, &PrivacyPolicyView::Close);
  animator->SetTrigger("close");
  OnClosing.Raise();
}

void PrivacyPolicyView::OnClosed() {
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid.Remove(this, &PrivacyPolicyView::OnBackKey);
  Self().Destroy();
}

}  // namespace morvane::sdk
