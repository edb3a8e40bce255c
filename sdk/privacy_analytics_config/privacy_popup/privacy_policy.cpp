/*
 * Fetches the two texts into the config when the module starts, and shows a page in the browser or
 * in a popup. In popup mode `OnInitialize` starts the routine `FetchTexts`, which reports success
 * once both requests are dealt with; `OnTimeout` stops that routine and fails the start instead.
 * `Display` shares no state with the fetch except the config, so a popup shows whatever text is
 * there at that moment, fetched or authored.
 */
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"

#include <optional>

#include "engine/graphics/screen.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_view.h"

namespace morvane::sdk {

// The module's rows in the debug console.
class PrivacyPolicyDebugger final : public ModuleDebugger<PrivacyPolicyDebugger, PrivacyPolicy> {
  void InitializeOptionalParameters() override {
    AddOptionalButton("DisplayPrivacyPolicy", &PrivacyPolicy::DisplayPrivacyPolicy);
    AddOptionalButton("DisplayTermsAndConditions", &PrivacyPolicy::DisplayTermsAndConditions);
  }
};

namespace {

constexpr std::string_view kTimeoutContext = "PrivacyPolicy";

// A text is laid out within one frame, so a server must not be able to make it arbitrarily long.
constexpr size_t kLongestText = size_t{256} * 1024;

using Request = std::optional<Task<HttpResponse>>;

// No request stands for a blank address, which `ReceiveText` takes as a wish to use the authored
// text.
Request StartRequest(const MarkdownUrl& source) {
  if (IsBlankText(source.url)) return std::nullopt;
  return Http::Get({.url = source.url, .sizeLimit = kLongestText});
}

// The pointer to member lets one routine fill either text. The parameters are taken by value so
// that the routine's frame owns them while it is suspended.
Routine ReceiveText(Request request, std::string page, std::string PrivacyPolicyConfig::* text) {
  ILog& log = PrivacyPolicy::Logger();
  if (!request) {
    (PrivacyPolicy::Config().*text).empty() ? log.Error(page + " URL is invalid")
                                            : log.Warn(page + " URL is invalid, using default text");
    co_return;
  }

  const HttpResponse response = co_await *request;
  if (response.Succeeded()) {
    PrivacyPolicy::Config().*text = response.body;
  } else {
    // The text keeps its earlier content, and the module still starts.
    log.Error(page + " couldn't be fetched");
  }
}

// Nothing is fetched in the mode that calls this, so an empty text would otherwise stay empty for
// readers of `PrivacyPolicyText` and `TermsAndConditionsText`. A text that was authored is left
// alone.
void WarnOfMissingTexts(PrivacyPolicyConfig& config) {
  if (config.privacyPolicyText.empty()) {
    config.privacyPolicyText =
        "WARNING: YOU ARE IN OFFLINE MODE AND\nNO PRIVACY POLICY TEXT FOUND IN CONFIG\nPLEASE ENTER PP TEXT";
  }
  if (config.termsAndConditionsText.empty()) {
    config.termsAndConditionsText =
        "WARNING: YOU ARE IN OFFLINE MODE AND\nNO TERMS AND CONDITIONS TEXT FOUND IN CONFIG\nPLEASE ENTER TC "
        "TEXT";
  }
}

}  // namespace

void PrivacyPolicy::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

void PrivacyPolicy::DisplayPrivacyPolicy() {
  Instance().Display("Privacy Policy", PrivacyPolicyURL(), PrivacyPolicyText());
}

void PrivacyPolicy::DisplayTermsAndConditions() {
  Instance().Display("Terms & Conditions", TermsAndConditionsURL(), TermsAndConditionsText());
}

void PrivacyPolicy::CloseActivePopup() {
  // Covers a call before a popup was shown; a repeated call is ignored by `Close` itself.
  if (const Ref<PrivacyPolicyView> view = Instance().activeView) view->Close();
}

void PrivacyPolicy::OnInitialize(ResultCallback setResult) {
  if (Config().mode == RedirectMode::OpenWebpage) {
    Logger().Info("Using Offline mode");
    WarnOfMissingTexts(Config());
    return setResult(InitializationResult::Initialized);
  }
  TimeoutManager::CreateContext(kTimeoutContext, Config().fetchRequestTimeout);
  // The handle is kept for `OnTimeout`, and the callback moves into the routine, which calls it as
  // its last step.
  fetchRoutine = Routines::Start(*this, FetchTexts(std::move(setResult)));
}

Routine PrivacyPolicy::FetchTexts(ResultCallback setResult) {
  TimeoutManager::StartListeningForTimeout(kTimeoutContext, {this, &PrivacyPolicy::OnTimeout});
  // Both requests are started before either is awaited, so their waits overlap. Replies that take
  // 2 and 1.5 are both in after about 2, within the default limit of 2.5; one after the other they
  // would need 3.5.
  const Request privacy = StartRequest(Config().privacyPolicyTextFetchURL);
  const Request terms = StartRequest(Config().termsAndConditionsTextFetchURL);
  co_await ReceiveText(privacy, "Privacy Policy", &PrivacyPolicyConfig::privacyPolicyText);
  co_await ReceiveText(terms, "Terms and conditions", &PrivacyPolicyConfig::termsAndConditionsText);
  // Comes before the result, so that the timeout can't fail a start that has succeeded.
  TimeoutManager::StopListeningForTimeout(kTimeoutContext, {this, &PrivacyPolicy::OnTimeout});
  setResult(InitializationResult::Initialized);
}

void PrivacyPolicy::OnTimeout() {
  // Stopped first, so the routine can't report success after the failure. A text that it had
  // already stored stays in the config.
  fetchRoutine.Stop();
  Fail(FailureReason::Timeout);
}

void PrivacyPolicy::Display(const std::string& title, const std::string& url, const std::string& text) {
  if (Config().mode == RedirectMode::OpenWebpage) {
    Device::OpenUrl(url);
    return;
  }
  // A square screen is not wide: 1000 by 1000 takes the portrait template.
  const bool wide = Screen::Width() > Screen::Height();
  const Template& popup = wide ? Config().wideScreenTemplate : Config().portraitTemplate;
  activeView = popup.Instantiate()->Get<PrivacyPolicyView>();
  activeView->SetTitle(title);
  activeView->SetText(text);
}

}  // namespace morvane::sdk
