#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace morvane {
class UiImage;
}

namespace morvane::game {

// The game's settings: sound effects, music, vibration, the language, the privacy pages and, where consent is
// asked for, the privacy choices. Each toggle shows the saved setting with a picture of its own.
class SettingsPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Opens the panel.
  void InitializeSettingsPanel();
  void Activate() { InitializeSettingsPanel(); }
  void ClosePanelButtonPressed();
  // Without a sound.
  void ClosePanel();
  bool IsOpen() const;

  void ToggleMusicButtonPressed();
  void ToggleBGMusicButtonPressed();
  void ToggleVibButtonPressed();
  void LanguageButtonPressed();
  void PrivacyButtonPressed();
  void TermsAndConditionsButtonPressed();
  void GdprButtonPressed();

 private:
  void Awake() override;

  void RefreshSoundToggle() const;
  void RefreshMusicToggle() const;
  void RefreshVibrationToggle() const;

  Ref<SceneObject> panelParent;
  Ref<UiImage> musicButton;
  Image musicOn;
  Image musicOff;
  Ref<UiImage> musicBGButton;
  Image musicBGOn;
  Image musicBGOff;
  Ref<UiImage> vibrationButton;
  Image vibrationOn;
  Image vibrationOff;
  Ref<SceneObject> gdprButton;
};

}  // namespace morvane::game
