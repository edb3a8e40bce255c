#pragma once

#include <optional>

#include "game/level_play/runtime/level_controller.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

class DrawMechanicController;

// The hand that shows the next move, over and over until it is removed.
class HintController final : public SceneSingleton<HintController> {
 public:
  void Describe(Fields& fields) override;

  // Does nothing while a tip is on show or on its way, or while the player may not act. A tip that is new
  // appears after its delay.
  void DisplayTutorial(const LevelTipInfo& tip);

  // Has the hand draw figures of eight over the drawing of a drawing level.
  void DisplayDrawingLevelTutorial();

  // Removes the hand. A tip that is still waiting out its delay appears all the same.
  void DestroyTutorial();

 private:
  void Awake() override;

  void AnimateLevelTip();
  void ShowHand();
  bool CheckIfTipObjectsAvailable() const;

  Routine ShowAfterDelay();
  Routine ShowDrag();
  void ShowTap();

  Ref<SceneObject> currentHintHand;

  LevelTipInfo currentTipInfo;
  std::optional<LevelTipInfo> previousPlayedTip;
  RoutineHandle currentTutorialRoutine;
  // The drawing level whose stroke a tip is showing.
  Ref<DrawMechanicController> strokeShownBy;
  bool isDelayRoutineWorks = false;
};

}  // namespace morvane::game
