#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace morvane {
class Button;
class RectTransform;
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

// A button of the level map. Every tenth one is a coffin, which opens once its block of ten has been played.
class LevelPoint final : public Component {
 public:
  static constexpr const char* kCoffinTag = "LevelPointVariant";

  void Describe(Fields& fields) override;

  void Init();
  void LevelButtonClicked();
  void CheckCoffinState();
  Routine OpeningCoffinRoutine();
  void OpenCoffin() { StartRoutine(OpeningCoffinRoutine()); }
  void OpenMessage();
  void MakeButtonActive();
  void CheckTenLevelMessageState(bool state);
  // Also writes it on the button.
  void SetLevelNumber(int number);

  bool IsCoffin() const;

  int levelNumber = 0;
  int orderNumber = 20;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Init(); }

  void ShowPicture(const Image& picture) const;
  Routine RecheckCoffin();

  Ref<Button> levelButton;
  Image activeButton;
  Image passedButton;
  Ref<UiText> levelNumberText;
  Ref<SceneObject> backgroundObject;

  Ref<RectTransform> coffinCover;
  Ref<SceneObject> coffinMiddle;
  Ref<SceneObject> coffinLeft;
  Ref<SceneObject> coffinRight;
  Ref<SceneObject> coffinMessageStartPoint;
  Ref<SceneObject> shineInsideCoffin;
  Ref<SceneObject> shineBehindCoffin;
  bool openedCoffinIsOnTheLeft = false;
};

}  // namespace morvane::game
