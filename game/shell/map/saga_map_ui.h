#pragma once

#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class UiText;
}

namespace morvane::game {

class SettingsPanel;

// The map's own buttons over the scroll. The settings wait for an opening coffin's message to be closed.
class PopupUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OpenSettingsPanel();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TenLevelMessageState(bool state);

  Ref<SettingsPanel> settingsPanel;
  bool isSettingsWaiting = false;
};

// Centres the map on the next level once every level point has reported, and counts the block of ten, again
// as a coffin's message comes and goes.
class SagaMapUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  // "6 / 10": the levels of the present block of ten that have been played.
  static std::string BlockCount(int latestLevel, int lastOpenedCoffinLevel);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void ShowBlockCount();

  Ref<UiText> blockCountText;
};

class SagaMapUIManager final : public SceneSingleton<SagaMapUIManager> {
 public:
  void Describe(Fields& /*fields*/) override {}
};

}  // namespace morvane::game
