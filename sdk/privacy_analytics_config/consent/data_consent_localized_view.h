/*
 * Keeps the popup's text elements together with the strings last fetched for them, so that the
 * consent text can be put together from stored parts.
 */
#pragma once

#include <string>

#include "engine/ui/ui_text.h"
#include "sdk/foundation/localization/data_store.h"
#include "sdk/foundation/localization/localized_view_base.h"

namespace morvane::sdk {

// Puts the default consent popup's texts together in the active language.
class DataConsentLocalizedView final : public LocalizedViewBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void Initialize() override;
  void OnFontChange(const std::string& newFont) override;
  void OnLanguageChange() override;

  void SetConsentText();
  std::string ConsentText() const;

  Ref<BaseDataStore> dataStore;
  // This one and confirmAndPlayText may be null; dataStore and dataConsentCheckText are required.
  Ref<UiText> thanksForDownloadingText;
  Ref<UiText> dataConsentCheckText;
  Ref<UiText> confirmAndPlayText;

  // Empty until the first OnLanguageChange, which holds SetConsentText back.
  std::string dataConsentCheckMainText;
  std::string dataConsentParagraph;
  std::string dataConsentParagraphNew;
  std::string dataConsentCheckPpPart = "Privacy Policy";
  std::string dataConsentCheckTosPart = "Terms of Service";
};

}  // namespace morvane::sdk
