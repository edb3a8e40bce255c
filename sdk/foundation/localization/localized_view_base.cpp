/*
 * Ties a view to `Globarin::OnLanguageChange` while it is enabled, and runs the same update once
 * at each enable.
 */
#include "sdk/foundation/localization/localized_view_base.h"

#include "sdk/foundation/localization/globarin.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {

void LocalizedViewBase::OnEnable() {
  if (!std::exchange(isInitialized, true)) Initialize();
  Globarin::OnLanguageChange.Add(this, &LocalizedViewBase::CheckLanguageChange);
  if (!localizer) return LogExtensions::Error(Self(), "localizer is null.");
  // Catches up with a switch made while the component was disabled and not listening.
  CheckLanguageChange(localizer->ActiveLanguage());
}

void LocalizedViewBase::OnDisable() {
  Globarin::OnLanguageChange.Remove(this, &LocalizedViewBase::CheckLanguageChange);
}

void LocalizedViewBase::CheckLanguageChange(const std::string& newLanguage) {
  activeLanguage = newLanguage;
  OnLanguageChange();
  if (const std::string font = Globarin::SpecialFont(); !font.empty()) OnFontChange(font);
}

}  // namespace morvane::sdk
