/*
 * Lets one finger trace a guide made of pieces and completes the step when enough of them are
 * covered. A press starts a line, each move sweeps from the last point to the new one and covers
 * the pieces between, and the lift checks the count. A point with no collider under it ends the
 * stroke early. A stroke that falls short brings the hint, which the next stroke removes.
 */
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
// The shown stroke is fainter than the player's own, and rests a moment at each end.
constexpr float kShownLineAlpha = 0.55f;
constexpr float kStrokeRestAtStart = 0.4f;
constexpr float kStrokeRestAtEnd = 0.9f;

// The collider also serves as the mark of an uncovered piece: once it is off, later overlap tests
// pass the piece by, so it is counted once per stroke.
void SetCovered(SceneObject& piece, bool covered) {
  piece.Get<ITinted>()->SetColor(covered ? kCoveredColor : kOpenColor);
  piece.Get<BoxCollider>()->SetEnabled(!covered);
}

}  // namespace

void DrawMechanicController::Describe(Fields& fields) {
  fields.Required("singleDrawingLineRendererTemplate", singleDrawingLineRendererTemplate);
  fields.Required("zoravTypeImage", zoravTypeImage);
  fields.Required("hintHandTemplate", hintHandTemplate);
  // The hints read the first and last point of the path, and with no pieces a count of 0 would
  // already complete the step.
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
  // The lift of a finger that is still down will not be heard, and an id left here would make
  // FingerDown refuse every later finger.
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
  // The last test also guards drawerLine: FingerUpdate and FingerUp both clear isTouchStarted when
  // they destroy the line.
  if (finger.id != drawingFinger || stepCompleted || !isActive || !isTouchStarted) return;
  const Vec2 point = finger.WorldPosition();
  const Vec2 last = drawerLine->points.back();
  if (point != last) drawerLine->points.push_back(point);

  // Any collider keeps the stroke alive, not just a piece. CoverPiecesBetween picks out the
  // pieces.
  if (Physics::OverlapPoint(point)) {
    CoverPiecesBetween(last, point);
    return;
  }

  // The count stays, so that a stroke which overshoots the last piece still wins.
  ResetAllTraceColliders();
  // drawingFinger stays set, so this finger has to lift before a new stroke can start, and its
  // lift still gets to the check in FingerUp.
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
  // Strokes do not add up: the count starts again after each lift, in step with the colliders that
  // were switched back on above.
  totalCoveredTraceArea = 0;
}

void DrawMechanicController::CreateLine(Vec2 point) {
  drawerLine = singleDrawingLineRendererTemplate.Instantiate(&Self())->Get<LineRenderer>();
  // The list has points from the start, which FingerUpdate relies on when it reads the last one.
  drawerLine->points = {point, point};
}

void DrawMechanicController::DestroyLine() {
  // The member is emptied first, so the second call, when FingerUp follows a stroke that had
  // already ended, does nothing.
  if (const auto line = std::exchange(drawerLine, nullptr)) line->Self().Destroy();
}

// A quick finger passes several pieces in one frame.
void DrawMechanicController::CoverPiecesBetween(Vec2 from, Vec2 to) {
  // A move of 0.35 is tested in 4 steps of 0.0875. A finger at rest still gets one step, which
  // avoids a division by zero.
  const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kSweepStep)));
  for (int step = 1; step <= steps; ++step) {
    const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(point)) {
      if (!IsPiece(collider->Self())) continue;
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
  // From here on moves cover nothing, and neither a lift nor DisplayTutorial brings the hint.
  stepCompleted = true;
  zoravTypeImage->fillAmount = 1;
  for (const Ref<SceneObject>& piece : levelColliders) tween::Fade(*piece->Get<ITinted>(), 0, kPieceFadeTime);
  return true;
}

bool DrawMechanicController::IsPiece(const SceneObject& object) const {
  return std::ranges::any_of(levelColliders,
                             [&object](const Ref<SceneObject>& piece) { return piece.Get() == &object; });
}

void DrawMechanicController::DisplayStroke() {
  // The flag is kept, so later hints show the stroke as well, even if this call comes during a
  // stroke and shows nothing.
  isStrokeBought = true;
  DisplayTutorial();
}

Routine DrawMechanicController::ShowStroke() {
  std::vector<Vec3> path;
  for (const Ref<SceneObject>& piece : levelColliders) path.push_back(piece->Position());
  // Goes round until DestroyTutorial stops it. The hand and the line are members so that they can
  // be removed at whichever wait the routine is then.
  while (true) {
    hintHand = hintHandTemplate.Instantiate(&Self());
    hintHand->SetPosition(path.front());
    shownLine = singleDrawingLineRendererTemplate.Instantiate(&Self())->Get<LineRenderer>();
    shownLine->color.a *= kShownLineAlpha;
    shownLine->points = {Vec2(path.front()), Vec2(path.front())};
    co_await Seconds(kStrokeRestAtStart);

    const Tween stroke =
        tween::Path(*hintHand, path, kHandSpeed, PathType::CatmullRom).SpeedBased().Eased(Ease::Linear);
    while (stroke.Active()) {
      co_await NextFrame();
      // The points are taken from the moving hand, so the line follows the curve between the
      // pieces instead of cutting straight across.
      shownLine->points.emplace_back(hintHand->Position());
    }
    co_await Seconds(kStrokeRestAtEnd);
    hintHand->Destroy();
    shownLine->Self().Destroy();
  }
}

void DrawMechanicController::DisplayTutorial() {
  if (stepCompleted || isTouchStarted) return;
  // Removes a hint that is already showing, so repeated calls do not pile up hands or routines.
  DestroyTutorial();
  if (isStrokeBought) {
    hintDisplayRoutine = StartRoutine(ShowStroke());
    return;
  }
  std::vector<Vec3> path;
  for (const Ref<SceneObject>& piece : levelColliders) path.push_back(piece->Position());
  hintHand = hintHandTemplate.Instantiate(&Self());
  // The hand starts on the last piece and the path leads from the first to the last, so each loop
  // ends where it began. This has to be read before the path is moved away below.
  hintHand->SetPosition(path.back());
  tween::Path(*hintHand, std::move(path), kHandSpeed, PathType::CatmullRom)
      .SpeedBased()
      .Eased(Ease::Linear)
      .Loops(Tween::kEndless);
}

void DrawMechanicController::DestroyTutorial() {
  // The routine stops first, since it would otherwise go on using the hand and the line after they
  // are destroyed.
  hintDisplayRoutine.Stop();
  if (const auto hand = std::exchange(hintHand, nullptr)) hand->Destroy();
  if (const auto line = std::exchange(shownLine, nullptr)) line->Self().Destroy();
}

}  // namespace morvane::game
