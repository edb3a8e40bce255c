#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/foundation/localization/localize_helper.h"

namespace morvane::sdk {

// A component that shows texts. It applies the language whenever it is enabled, and follows it while it is.
class LocalizedViewBase : public Component {
 protected:
  // Runs at the first enable, and sets `localizer`.
  virtual void Initialize() = 0;

  // Follows `OnLanguageChange` when the language has a font.
  virtual void OnFontChange(const std::string& newFont) = 0;
  virtual void OnLanguageChange() = 0;

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<ILocalizeHelper> localizer;
  std::string activeLanguage;

 private:
  void CheckLanguageChange(const std::string& newLanguage);

  bool isInitialized = false;
};

}  // namespace morvane::sdk
