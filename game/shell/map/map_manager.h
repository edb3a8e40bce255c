#pragma once

#include "engine/core/math.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class RectTransform;
class ScrollView;
}  // namespace morvane

namespace morvane::game {

// The level map: where the scroll stands, the scroll buttons back to the current level, the indicator that
// walks on to the next level, and the coffin message. Lengths here are map units, 2560 to the width of a view
// as narrow as 9:16 or narrower. A wider view sees as much of the road as 9:16 does, with lawn beside it.
class MapManager final : public SceneSingleton<MapManager> {
 public:
  static constexpr float kMapWidth = 2560;
  // The height that a screen of 9:16 sees.
  static constexpr float kLeastViewHeight = kMapWidth * 16 / 9;
  static constexpr float kSectionHeight = 14240;
  static constexpr int kSectionCount = 13;
  static constexpr int kLevelsPerSection = 20;
  // The last stretch, at the top, has half as many levels as the others.
  static constexpr int kLastLevelWithAButton =
      (kSectionCount - 1) * kLevelsPerSection + kLevelsPerSection / 2;
  // Half the content's height: its y when its bottom lies at the bottom of the view.
  static constexpr float kBottomY = kSectionHeight * kSectionCount / 2;

  void Describe(Fields& fields) override;

  // A level point says that it is the level to play next, or the one before it.
  void ActiveButtonChanged(SceneObject& button);
  void PreviousButtonChanged(SceneObject& button);

  // Brings the level to play next to the middle of the screen.
  void MapRecenter();
  void ScrollChanged(Vec2 position);
  void SetVisibility(float y, float scrollY);
  void DisableScrollButtons();

  void CheckIndicator();
  Routine MoveIndicator();
  Routine OpenMessage(int levelNumber, Ref<SceneObject> startTransform);
  void TenLevelMessageState(bool state);
  // From the moment the finished block's coffin begins to open until its message has been closed.
  bool IsCoffinOpening() const { return isCoffinOpening; }

  // The content's y, as the scroll view's content is anchored at the bottom of the view.
  float ContentY() const;
  void SetContentY(float y);

  Ref<SceneObject> skeletonMessageStartTransform;
  int currentCoffinLevel = 0;
  bool isPlayPopupShowed = false;
  float activeLevelPosY = 0;
  bool hasNextLevelButton = false;  // The map has a button for the level to play next.
  float scrollCenterPosY = 0;
  float actualHeight = 0;
  float mapScrollY = 0.962f;
  float mapY = -80700;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Map units across the screen.
  static float UnitsAcross(Vec2 screen);

  // How many canvas units a map unit takes on this screen.
  float MapScale() const;
  void FitContentToWidth();
  ScrollView* Scroll() const;

  Ref<RectTransform> scrollContent;
  Ref<SceneObject> indicatorUI;
  Ref<SceneObject> tapBlocker;
  Ref<SceneObject> scrollButtonTop;
  Ref<SceneObject> scrollButtonBottom;
  Ref<SceneObject> messageSkeletonPanel;
  Ref<SceneObject> previousLevel;
  Ref<SceneObject> activeLevel;
  bool isStarted = false;
  bool isCoffinOpening = false;
};

}  // namespace morvane::game
