/*
 * Fills the popup's text elements from a localizer and builds the consent text, with its two
 * links, from several localized parts. OnLanguageChange fetches the parts and then calls
 * SetConsentText, which formats them through ConsentText. Initialize has to run before that, since
 * it creates the localizer.
 */
#include "sdk/privacy_analytics_config/consent/data_consent_localized_view.h"

#include "engine/core/app_info.h"
#include "sdk/foundation/localization/basic_localize_helper.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/consent/consent_prompt_view_base.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {
namespace {

// The id is what the text element hands back on a click, so it must be one that the popup's view
// compares against. Braces in a caption do no harm, as arguments are not read as format strings.
std::string Link(std::string_view id, std::string_view caption) {
  return fmt::format("<link=\"{0}\"><color=#00C000><b>{1}</b></color></link>", id, caption);
}

}  // namespace

void DataConsentLocalizedView::Describe(Fields& fields) {
  fields.Required("dataStore", dataStore);
  fields.Optional("ThanksForDownloadingText", thanksForDownloadingText);
  fields.Required("DataConsentCheckText", dataConsentCheckText);
  fields.Optional("ConfirmAndPlayText", confirmAndPlayText);
}

void DataConsentLocalizedView::Initialize() {
  localizer = std::make_shared<BasicLocalizeHelper>(dataStore);
  localizer->InitializeDefault();
}

void DataConsentLocalizedView::OnFontChange(const std::string& newFont) {
  for (const Ref<UiText>& text : {thanksForDownloadingText, dataConsentCheckText, confirmAndPlayText}) {
    // The optional elements may be missing from a popup's layout.
    if (text) text->SetFont(newFont);
  }
}

void DataConsentLocalizedView::OnLanguageChange() {
  const bool native = DataUsageConsentManager::Config().useNativeTexts;
  if (thanksForDownloadingText) thanksForDownloadingText->SetText(localizer->Get("ThanksForDownloading"));
  if (confirmAndPlayText) confirmAndPlayText->SetText(localizer->Get(native ? "OK" : "ConfirmAndPlay"));

  dataConsentCheckMainText = localizer->Get("DataConsentCheck");
  dataConsentCheckPpPart = localizer->Get("DataConsentCheckPP");
  dataConsentCheckTosPart = localizer->Get("DataConsentCheckToS");
  dataConsentParagraph = localizer->Get("DataConsentParagraph");
  dataConsentParagraphNew = localizer->Get("NativeConsentParagraph");
  SetConsentText();
}

void DataConsentLocalizedView::SetConsentText() {
  // While one of these parts is empty, the text already on display stays as it is.
  if (dataConsentCheckMainText.empty() || dataConsentCheckPpPart.empty() || dataConsentCheckTosPart.empty() ||
      dataConsentParagraph.empty()) {
    return;
  }
  try {
    // The whole text is formatted before SetText is called, so a translation with a placeholder
    // such as {9}, which has no argument, leaves the old text in place.
    dataConsentCheckText->SetText(ConsentText());
  } catch (const fmt::format_error&) {
    LogExtensions::Log(std::current_exception(), "Format error in: " + dataConsentCheckMainText);
  }
}

std::string DataConsentLocalizedView::ConsentText() const {
  const DataUsageConsentConfig& config = DataUsageConsentManager::Config();
  const std::string privacy = Link(ConsentPromptViewBase::kPrivacyLink, dataConsentCheckPpPart);
  const std::string terms = Link(ConsentPromptViewBase::kTermsLink, dataConsentCheckTosPart);
  // Here {0} is the app's name, {1} the privacy link and {2} the terms link. The long text numbers
  // its arguments differently, so translations cannot be swapped between the two.
  if (config.useNativeTexts)
    return fmt::format(fmt::runtime(dataConsentParagraphNew), AppInfo::Current().name, privacy, terms);

  // Joined before formatting, so both parts draw on one argument list: {0} privacy link, {1} terms
  // link, {2} company, {3} age, which is 16 unless configured. Plain {} placeholders go on
  // counting from the paragraph into the main text.
  const std::string format = dataConsentParagraph + "\n\n" + dataConsentCheckMainText;
  return fmt::format(fmt::runtime(format), privacy, terms, config.companyName, config.ageRestriction);
}

}  // namespace morvane::sdk
