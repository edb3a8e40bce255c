#include "game/level_play/drawing/draw_mechanic_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "game/level_play/drawing/morvane_controller.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {
namespace {

constexpr Color kOpenColor{1, 1, 1, 0.3f};
constexpr Color kCoveredColor{0, 1, 0, 0.3f};
constexpr float kPieceFadeTime = 0.2f;
constexpr float kHandSpeed = 2;
constexpr float kSweepStep = 0.1f;  // Well under the size of a piece.

void SetCovered(SceneObject& piece, bool covered) {
  piece.Get<ITinted>()->SetColor(covered ? kCoveredColor : kOpenColor);
  piece.Get<BoxCollider>()->SetEnabled(!covered);
}

}  // namespace

void DrawMechanicController::Describe(Fields& fields) {
  fields.Required("singleDrawingLineRendererTemplate", singleDrawingLineRendererTemplate);
  fields.Required("zoravTypeImage", zoravTypeImage);
  fields.Required("hintHandTemplate", hintHandTemplate);
  fields.Required("levelColliders", levelColliders).Check([this] {
    return levelColliders.empty() ? "a guide needs pieces" : "";
  });
  fields.Method("DisplayTutorial", this, &DrawMechanicController::DisplayTutorial);
}

void DrawMechanicController::OnEnable() {
  LevelManager::OnLevelSelected.Add(this, &DrawMechanicController::OnLevelStarted);
  Touch::OnFingerDown.Add(this, &DrawMechanicController::FingerDown);
  Touch::OnFingerUpdate.Add(this, &DrawMechanicController::FingerUpdate);
  Touch::OnFingerUp.Add(this, &DrawMechanicController::FingerUp);
}

void DrawMechanicController::OnDisable() {
  LevelManager::OnLevelSelected.RemoveAll(this);
  Touch::OnFingerDown.RemoveAll(this);
  Touch::OnFingerUpdate.RemoveAll(this);
  Touch::OnFingerUp.RemoveAll(this);
  drawingFinger.reset();
}

void DrawMechanicController::FingerDown(const Finger& finger) {
  if (finger.isOverUi || drawingFinger) return;
  drawingFinger = finger.id;
  isTouchStarted = true;
  DestroyTutorial();
  CreateLine(finger.WorldPosition());
}

void DrawMechanicController::FingerUpdate(const Finger& finger) {
  if (finger.id != drawingFinger || stepCompleted || !isActive || !isTouchStarted) return;
  const Vec2 point = finger.WorldPosition();
  const Vec2 last = drawerLine->points.back();
  if (point != last) drawerLine->points.push_back(point);

  if (Physics::OverlapPoint(point)) {
    CoverPiecesBetween(last, point);
    return;
  }

  // The count stays, so that a stroke which overshoots the last piece still wins.
  ResetAllTraceColliders();
  DestroyLine();
  isTouchStarted = false;
}

// A press of a button counts as an empty stroke, which is how the hint button brings the hand.
void DrawMechanicController::FingerUp(const Finger& finger) {
  if (drawingFinger && finger.id != drawingFinger) return;
  drawingFinger.reset();
  isTouchStarted = false;
  DestroyLine();
  if (stepCompleted || !isActive) return;
  if (!CheckIsLevelCompleted()) {
    ResetAllTraceColliders();
    DisplayTutorial();
  }
  totalCoveredTraceArea = 0;
}

void DrawMechanicController::CreateLine(Vec2 point) {
  drawerLine = singleDrawingLineRendererTemplate.Instantiate(&Self())->Get<LineRenderer>();
  drawerLine->points = {point, point};
}

void DrawMechanicController::DestroyLine() {
  if (const auto line = std::exchange(drawerLine, nullptr)) line->Self().Destroy();
}

// A quick finger passes several pieces in one frame.
void DrawMechanicController::CoverPiecesBetween(Vec2 from, Vec2 to) {
  const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kSweepStep)));
  for (int step = 1; step <= steps; ++step) {
    const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(point)) {
      if (std::ranges::count(levelColliders, Ref<SceneObject>(&collider->Self())) == 0) continue;
      SetCovered(collider->Self(), true);
      ++totalCoveredTraceArea;
    }
  }
}

void DrawMechanicController::ResetAllTraceColliders() {
  for (const Ref<SceneObject>& piece : levelColliders) SetCovered(*piece, false);
}

bool DrawMechanicController::CheckIsLevelCompleted() {
  if (totalCoveredTraceArea < std::ssize(levelColliders)) return false;
  Scenes::Find<MorvaneController>()->ZoravReasonDrawingCompleted();
  stepCompleted = true;
  zoravTypeImage->fillAmount = 1;
  for (const Ref<SceneObject>& piece : levelColliders) tween::Fade(*piece->Get<ITinted>(), 0, kPieceFadeTime);
  return true;
}

void DrawMechanicController::DisplayTutorial() {
  if (stepCompleted || isTouchStarted) return;
  DestroyTutorial();
  std::vector<Vec3> path;
  for (const Ref<SceneObject>& piece : levelColliders) path.push_back(piece->Position());
  hintHand = hintHandTemplate.Instantiate(&Self());
  hintHand->SetPosition(path.back());
  tween::Path(*hintHand, std::move(path), kHandSpeed, PathType::CatmullRom)
      .SpeedBased()
      .Eased(Ease::Linear)
      .Loops(Tween::kEndless);
}

void DrawMechanicController::DestroyTutorial() {
  if (const auto hand = std::exchange(hintHand, nullptr)) hand->Destroy();
}

}  // namespace morvane::game
