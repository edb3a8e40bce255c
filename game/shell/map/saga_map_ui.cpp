/*
 * Runs the map's settings button and its count of the current block of ten. Both listen to
 * TenLevelMessageState while enabled: PopupUI opens settings that had to wait, and SagaMapUI
 * refreshes its text. SagaMapUI also recentres the map when it starts.
 */
#include "game/shell/map/saga_map_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/map/map_manager.h"
#include "game/shell/settings/settings_panel.h"

namespace morvane::game {

void PopupUI::Describe(Fields& fields) {
  fields.Required("settingsPanel", settingsPanel);
  fields.Method("OpenSettingsPanel", this, &PopupUI::OpenSettingsPanel);
}

void PopupUI::OnEnable() {
  EventManager::TenLevelMessageState.Add(this, &PopupUI::TenLevelMessageState);
}

void PopupUI::OnDisable() {
  EventManager::TenLevelMessageState.RemoveAll(this);
}

void PopupUI::OpenSettingsPanel() {
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(MenuSoundTypes::ButtonClick);
  if (const auto map = MapManager::Instance(); map && map->IsCoffinOpening()) {
    // Only the wish is kept, so several presses during the opening still lead to one opening of
    // the settings.
    isSettingsWaiting = true;
    return;
  }
  settingsPanel->InitializeSettingsPanel();
}

void PopupUI::TenLevelMessageState(bool state) {
  if (state || !isSettingsWaiting) return;
  // Cleared first, so that the closing of a later coffin message does not open the settings again.
  isSettingsWaiting = false;
  settingsPanel->InitializeSettingsPanel();
}

void SagaMapUI::Describe(Fields& fields) {
  fields.Optional("blockCountText", blockCountText);
}

// The message comes once its coffin has opened, and from then on the next block is counted.
void SagaMapUI::OnEnable() {
  EventManager::TenLevelMessageState.Add(this, [this](bool /*state*/) { ShowBlockCount(); });
}

void SagaMapUI::OnDisable() {
  EventManager::TenLevelMessageState.RemoveAll(this);
}

void SagaMapUI::Start() {
  if (const auto map = MapManager::Instance()) map->MapRecenter();
  ShowBlockCount();
}

void SagaMapUI::ShowBlockCount() {
  // The text is optional in the content; without it there is nothing to count for.
  if (!blockCountText) return;
  blockCountText->SetText(
      BlockCount(PlayerPrefsManager::LatestLevel(), PlayerPrefsManager::LastOpenedCoffinLevel()));
}

// A finished block shows as full until its coffin has been opened.
std::string SagaMapUI::BlockCount(int latestLevel, int lastOpenedCoffinLevel) {
  int played = latestLevel % 10;
  // With 26 played the count is 6. At 30 with 20 last opened it is 10, and once 30 has been opened
  // it is 0.
  if (played == 0 && latestLevel > lastOpenedCoffinLevel) played = 10;
  return fmt::format("{} / 10", played);
}

}  // namespace morvane::game
