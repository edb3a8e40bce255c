/*
 * Shows the next move with a hand that loops a tap or a drag, or, on a drawing level, by having
 * the stroke itself shown. DisplayTutorial stores the tip, plays it at once if it equals the last
 * one played and otherwise goes through ShowAfterDelay. Both ways end in AnimateLevelTip, which
 * picks the kind of show. DestroyTutorial is the common reset that runs before a new show, so that
 * no old routine, tween or stroke goes on beside it.
 */
#include "game/level_play/hud/hint_controller.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "game/level_play/drawing/draw_mechanic_controller.h"
#include "game/level_play/drawing/morvane_controller.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {
namespace {

constexpr float kHandScale = 0.25f;
constexpr float kHandDepth = -10;
constexpr float kDragSpeed = 3;
// The path begins and ends at (-0.5, 0), so the endless loop has no jump.
constexpr Vec2 kFigureOfEight[] = {{-0.5f, 0},      {-0.25f, 0.25f},  {0, 0},
                                   {0.25f, -0.25f}, {0.5f, 0},        {0.25f, 0.25f},
                                   {0, 0},          {-0.25f, -0.25f}, {-0.5f, 0}};

// The object's own depth is dropped: for one at (2, 3, 5) the hand goes to (2, 3, -10).
Vec3 HandPlaceOver(const SceneObject& object) {
  return {Vec2(object.Position()), kHandDepth};
}

}  // namespace

void HintController::Describe(Fields& fields) {
  fields.Required("currentHintHand", currentHintHand);
  fields.Method("DisplayDrawingLevelTutorial", this, &HintController::DisplayDrawingLevelTutorial);
}

void HintController::Awake() {
  if (ClaimInstance()) currentHintHand->SetActive(false);
}

void HintController::DisplayTutorial(const LevelTipInfo& tip) {
  if (currentHintHand->ActiveSelf() || isDelayRoutineWorks) return;
  const LevelManager& manager = *LevelManager::Instance();
  if (!manager.isCurrentLevelActive || !manager.currentLevel->isLevelInteractable) return;

  // The hand is hidden by now, but a drawing level may still be showing the last tip's stroke.
  DestroyTutorial();
  InGameUIManager::Instance()->isTipGivenForCurrentLevel = true;
  currentTipInfo = tip;
  // previousPlayedTip is empty until a first tip has waited out its delay, and an empty optional
  // equals no tip, so the first one waits.
  if (currentTipInfo == previousPlayedTip) {
    AnimateLevelTip();
  } else {
    StartRoutine(ShowAfterDelay());
  }
}

void HintController::DisplayDrawingLevelTutorial() {
  DestroyTutorial();
  const Ref<MorvaneController> drawing = Scenes::Find<MorvaneController>();
  if (!drawing) return;

  std::vector<Vec3> path;
  for (const Vec2 offset : kFigureOfEight) {
    path.push_back(HandPlaceOver(drawing->zoravTypeImage->Self()) + Vec3(offset, 0));
  }
  ShowHand();
  currentHintHand->SetPosition(path.front());
  tween::Path(*currentHintHand, std::move(path), 2, PathType::CatmullRom)
      .Eased(Ease::Linear)
      .Loops(Tween::kEndless);
}

void HintController::DestroyTutorial() {
  currentTutorialRoutine.Stop();
  // The reference is emptied before the call, so a second DestroyTutorial leaves the stroke alone.
  if (const auto drawing = std::exchange(strokeShownBy, nullptr)) drawing->DestroyTutorial();
  if (!currentHintHand) return;
  // An endless tween left running would still pull at the hand in the next show.
  tween::Kill(*currentHintHand);
  currentHintHand->SetActive(false);
}

Routine HintController::ShowAfterDelay() {
  isDelayRoutineWorks = true;
  co_await Seconds(currentTipInfo.hintDelay);
  isDelayRoutineWorks = false;
  previousPlayedTip = currentTipInfo;
  // DisplayDrawingLevelTutorial may have brought the hand up during the wait.
  DestroyTutorial();
  AnimateLevelTip();
}

void HintController::AnimateLevelTip() {
  if (!CheckIfTipObjectsAvailable()) return;
  // On a drawing level the guide's own hand is always about, so a tip there shows the stroke itself.
  if (const auto drawing = Scenes::Find<DrawMechanicController>();
      drawing && drawing->IsPiece(*currentTipInfo.target)) {
    strokeShownBy = drawing;
    drawing->DisplayStroke();
    return;
  }
  ShowHand();
  if (currentTipInfo.hintType == HintType::Drag) {
    currentTutorialRoutine = StartRoutine(ShowDrag());
  } else {
    ShowTap();
  }
}

// A tap that was cut short has left the hand shrunk and tilted.
void HintController::ShowHand() {
  currentHintHand->SetLocalScale(Vec3(kHandScale));
  currentHintHand->SetLocalEulerAngles({0, 0, currentHintHand->LocalEulerAngles().z});
  currentHintHand->SetActive(true);
}

Routine HintController::ShowDrag() {
  while (CheckIfTipObjectsAvailable()) {
    currentHintHand->SetPosition(HandPlaceOver(*currentTipInfo.origin));
    co_await Seconds(0.15f);
    // The pieces may go during a wait, so they are tested again before use.
    if (!CheckIfTipObjectsAvailable()) break;
    // kDragSpeed is a speed here and not a duration, so a drag of 6 units takes 2 seconds.
    co_await tween::Move(*currentHintHand, HandPlaceOver(*currentTipInfo.target), kDragSpeed)
        .SpeedBased()
        .Eased(Ease::InOutSine);
    co_await Seconds(0.5f);
  }
  DestroyTutorial();
}

void HintController::ShowTap() {
  SceneObject& hand = *currentHintHand;
  hand.SetPosition(HandPlaceOver(*currentTipInfo.target));
  // The hand shrinks from the 0.25 that ShowHand set to 0.8 * 0.25 = 0.2.
  tween::Scale(hand, 0.8f * kHandScale, 1).Loops(Tween::kEndless);
  tween::Rotate(hand, {-30, 0, hand.EulerAngles().z}, 1).Loops(Tween::kEndless);
}

bool HintController::CheckIfTipObjectsAvailable() const {
  if (currentTipInfo.target && currentTipInfo.Item()) return true;
  Log::Info("Level {} tutorial target is missing", LevelManager::Instance()->currentLevelIndex);
  return false;
}

}  // namespace morvane::game
