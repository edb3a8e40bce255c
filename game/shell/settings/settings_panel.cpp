/*
 * Connects the settings buttons with the saved preferences. A toggle plays the click, writes the
 * inverted preference and then has its Refresh method read it back to choose the picture, so the
 * preferences are the only place where the state is kept. Awake sets all the pictures and decides
 * whether the consent button is shown; opening and closing only switch panelParent on and off,
 * apart from refreshing pictures on opening. The privacy buttons hand over to the SDK's own pages
 * and form.
 */
#include "game/shell/settings/settings_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_image.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"

namespace morvane::game {
namespace {

// Asked for before a setting changes, so that turning the sound effects on is silent.
void ClickSound() {
  // Without a sound manager the press still works, only silently.
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(MenuSoundTypes::ButtonClick);
}

}  // namespace

// The references are required because the methods below use them without a null check. The methods
// are listed under their names, so renaming one here also changes the name it is found by.
void SettingsPanel::Describe(Fields& fields) {
  fields.Required("panelParent", panelParent);
  fields.Required("musicButton", musicButton);
  fields.Required("musicOn", musicOn);
  fields.Required("musicOff", musicOff);
  fields.Required("musicBGButton", musicBGButton);
  fields.Required("musicBGOn", musicBGOn);
  fields.Required("musicBGOff", musicBGOff);
  fields.Required("vibrationButton", vibrationButton);
  fields.Required("vibrationOn", vibrationOn);
  fields.Required("vibrationOff", vibrationOff);
  fields.Required("gdprButton", gdprButton);

  using Panel = SettingsPanel;
  fields.Method("InitializeSettingsPanel", this, &Panel::InitializeSettingsPanel);
  fields.Method("ClosePanelButtonPressed", this, &Panel::ClosePanelButtonPressed);
  fields.Method("ToggleMusicButtonPressed", this, &Panel::ToggleMusicButtonPressed);
  fields.Method("ToggleBGMusicButtonPressed", this, &Panel::ToggleBGMusicButtonPressed);
  fields.Method("ToggleVibButtonPressed", this, &Panel::ToggleVibButtonPressed);
  fields.Method("LanguageButtonPressed", this, &Panel::LanguageButtonPressed);
  fields.Method("PrivacyButtonPressed", this, &Panel::PrivacyButtonPressed);
  fields.Method("TermsAndConditionsButtonPressed", this, &Panel::TermsAndConditionsButtonPressed);
  fields.Method("GdprButtonPressed", this, &Panel::GdprButtonPressed);
}

void SettingsPanel::Awake() {
  RefreshSoundToggle();
  RefreshMusicToggle();
  RefreshVibrationToggle();
  // Asked once, in Awake; opening the panel later does not ask again.
  gdprButton->SetActive(sdk::DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp());
}

void SettingsPanel::InitializeSettingsPanel() {
  panelParent->SetActive(true);
  RefreshVibrationToggle();
  RefreshSoundToggle();
}

bool SettingsPanel::IsOpen() const {
  // Read from the object instead of a flag of its own, so the answer stays right whoever hides it.
  return panelParent->ActiveInHierarchy();
}

void SettingsPanel::ClosePanelButtonPressed() {
  ClickSound();
  ClosePanel();
}

void SettingsPanel::ClosePanel() {
  panelParent->SetActive(false);
}

void SettingsPanel::ToggleMusicButtonPressed() {
  ClickSound();
  // The preference says muted, not on. Pressing while it is false stores true, and the refresh
  // then shows musicOff. Despite the button's name this is the general audio setting; the
  // background music has its own below.
  PlayerPrefsManager::SetIsAudioMuted(!PlayerPrefsManager::IsAudioMuted());
  RefreshSoundToggle();
}

void SettingsPanel::ToggleBGMusicButtonPressed() {
  ClickSound();
  // Independent of the audio setting above: neither toggle writes the other's preference.
  PlayerPrefsManager::SetIsBGAudioMuted(!PlayerPrefsManager::IsBGAudioMuted());
  RefreshMusicToggle();
}

void SettingsPanel::ToggleVibButtonPressed() {
  ClickSound();
  // Stored as disabled, so true shows vibrationOff.
  PlayerPrefsManager::SetIsVibrationDisabled(!PlayerPrefsManager::IsVibrationDisabled());
  RefreshVibrationToggle();
}

void SettingsPanel::LanguageButtonPressed() {
  // Only the click; the language itself is picked in the drop-down of LocalizationManager.
  ClickSound();
}

void SettingsPanel::PrivacyButtonPressed() {
  ClickSound();
  sdk::PrivacyPolicy::DisplayPrivacyPolicy();
}

void SettingsPanel::TermsAndConditionsButtonPressed() {
  ClickSound();
  sdk::PrivacyPolicy::DisplayTermsAndConditions();
}

void SettingsPanel::GdprButtonPressed() {
  Log::Info("??? Gdpr Button Pressed");
  sdk::DataUsageConsentManager::ShowAdvancedConsentForm();
}

void SettingsPanel::RefreshSoundToggle() const {
  musicButton->image = PlayerPrefsManager::IsAudioMuted() ? musicOff : musicOn;
}

void SettingsPanel::RefreshMusicToggle() const {
  musicBGButton->image = PlayerPrefsManager::IsBGAudioMuted() ? musicBGOff : musicBGOn;
}

// Writing the setting back makes sure that it exists.
void SettingsPanel::RefreshVibrationToggle() const {
  // Read once, so that the picture and the value written back agree.
  const bool disabled = PlayerPrefsManager::IsVibrationDisabled();
  vibrationButton->image = disabled ? vibrationOff : vibrationOn;
  PlayerPrefsManager::SetIsVibrationDisabled(disabled);
}

}  // namespace morvane::game
