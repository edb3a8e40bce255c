#pragma once

#include <string>
#include <vector>

#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

// Offers the chosen level of the map, "CurrentLevel" + 1, and plays it.
class PlayPopup final : public SceneSingleton<PlayPopup> {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void OpenPopup();
  void ClosePopup(bool playSound);
  void PlayNextLevel();
  bool IsOpen() const;

  // The dimmed backdrop that both pop-ups share.
  void ShowBackdrop();
  // Without asking whether a new character is due.
  void ShowOwnPanel();

 private:
  void Awake() override;

  Ref<UiText> levelText;
  Ref<SceneObject> popup;
  Ref<UiImage> bgImage;
};

// Greets a new character. It opens only at multiples of 1000, which no level order reaches yet.
class NewZoravPopup final : public SceneSingleton<NewZoravPopup> {
 public:
  void Describe(Fields& fields) override;

  void OpenPopup();
  void ClosePopup();
  void PlayNextLevel();
  void Init();

 private:
  void Awake() override;

  Ref<UiText> zoravTitleText;
  std::vector<std::string> zoravTitles;
};

}  // namespace morvane::game
