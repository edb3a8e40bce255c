#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/line_renderer.h"
#include "engine/input/finger.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"

namespace morvane::game {

// Lets one finger trace a guide of small pieces. A stroke that has covered them all wins when it is lifted.
// One that strays to where there is no collider at all is wiped.
class DrawMechanicController final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The hand that goes along the guide until the next stroke. Once the stroke has been shown, it is the
  // stroke again.
  void DisplayTutorial();
  void DestroyTutorial();

  // What a tip shows: the whole stroke, again and again, from the first piece to the last, drawn as the hand
  // goes, so that the start, the way round and the end are seen.
  void DisplayStroke();
  bool IsPiece(const SceneObject& object) const;

  // In the order of the path. Each has a box collider and something to tint.
  std::vector<Ref<SceneObject>> levelColliders;
  bool stepCompleted = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelStarted() { isActive = true; }

  void FingerDown(const Finger& finger);
  void FingerUpdate(const Finger& finger);
  void FingerUp(const Finger& finger);

  Routine ShowStroke();
  void CreateLine(Vec2 point);
  void DestroyLine();
  void CoverPiecesBetween(Vec2 from, Vec2 to);
  void ResetAllTraceColliders();
  bool CheckIsLevelCompleted();

  Template singleDrawingLineRendererTemplate;
  Template hintHandTemplate;
  Ref<UiImage> zoravTypeImage;

  Ref<LineRenderer> drawerLine;
  Ref<SceneObject> hintHand;
  Ref<LineRenderer> shownLine;
  RoutineHandle hintDisplayRoutine;
  bool isStrokeBought = false;
  std::optional<FingerId> drawingFinger;
  bool isActive = false;
  bool isTouchStarted = false;
  int totalCoveredTraceArea = 0;
};

}  // namespace morvane::game
