/*
 * Moves an object through a list of points in one of two ways. A one-way mover follows the whole
 * path in one tween, fades out on the way and reappears at the first point. The others advance
 * segment by segment each frame and choose the next point on arrival. Start picks the routine
 * once, and both routines idle while canMove is false, so that movement can resume later.
 */
#include "game/level_play/props/moving_interactive.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tweens.h"
#include "game/shell/effects/additional_component_utilities.h"

namespace morvane::game {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kReappearTime = 0.02f;

}  // namespace

void MovingInteractive::Describe(Fields& fields) {
  fields.Optional("movePositions", movePositions).Check([this] {
    return isTargetMoving && movePositions.size() < 2 ? "a mover needs two points or more" : "";
  });
  fields.Optional("objectMoveType", objectMoveType);
  fields.Optional("moveSpeed", moveSpeed);
  fields.Optional("isTargetMoving", isTargetMoving);
  fields.Optional("canMove", canMove);
  fields.Method("Stop", this, &MovingInteractive::Stop);
}

void MovingInteractive::Start() {
  if (!isTargetMoving) return;
  currentPos = movePositions.at(0)->Position();
  // Relies on the two points that the check in Describe demands of a mover.
  targetPos = movePositions.at(1)->Position();
  Self().SetPosition(currentPos);
  StartRoutine(objectMoveType == ObjectMoveType::OneSide ? MoveOneWay() : MoveAlongSegments());
}

void MovingInteractive::SetTargetPoints() {
  currTime = 0;
  // Starts from where the object really is, since arrival is declared slightly before the point,
  // and starting at the point would make it jump.
  currentPos = Self().Position();
  targetPos = movePositions.at(NextIndex())->Position();
}

void MovingInteractive::Stop() {
  canMove = false;
  // The segment loop reads canMove every frame, but a path tween under way would run to its end
  // unless killed.
  if (objectMoveType == ObjectMoveType::OneSide) tween::Kill(Self());
}

Routine MovingInteractive::MoveAlongSegments() {
  while (true) {
    co_await EndOfFrame();
    if (isTargetMoving && canMove) Advance();
  }
}

void MovingInteractive::Advance() {
  // Holds the distance covered, not a time: at speed 2, half a second adds 1, which is a quarter
  // of a segment of length 4.
  currTime += Time::Delta() * moveSpeed;
  const float length = glm::distance(currentPos, targetPos);
  // A segment of length 0 takes the second branch, so there is no division by zero.
  Self().SetPosition(currTime < length ? Lerp(currentPos, targetPos, currTime / length) : targetPos);
  if (glm::distance(Vec2(Self().Position()), Vec2(targetPos)) < kArrivalDistance) ChooseNextSegment();
}

void MovingInteractive::ChooseNextSegment() {
  currPosIndex = NextIndex();
  if (objectMoveType == ObjectMoveType::Yoyo) {
    // The direction must turn before SetTargetPoints asks for the next index. Three points are
    // visited as 0, 1, 2, 1, 0.
    if (currPosIndex == std::ssize(movePositions) - 1) isGoingForward = false;
    if (currPosIndex == 0) isGoingForward = true;
  }
  SetTargetPoints();
  Self().SetLocalEulerAngles({0, targetPos.x < currentPos.x ? 180 : 0, 0});
}

int MovingInteractive::NextIndex() const {
  const int count = static_cast<int>(movePositions.size());
  if (objectMoveType == ObjectMoveType::Loop) return (currPosIndex + 1) % count;
  return std::clamp(currPosIndex + (isGoingForward ? 1 : -1), 0, count - 1);
}

Routine MovingInteractive::MoveOneWay() {
  std::vector<Vec3> points;
  for (const Ref<SceneObject>& point : movePositions) points.push_back(point->Position());
  const Ref<Sprite> sprite = Self().Get<Sprite>();
  const Ref<TrailRenderer> trail = Self().GetInChildren<TrailRenderer>();
  // For a one-way mover the speed value is the seconds for the whole path, so a larger one is
  // slower.
  const float duration = moveSpeed;
  if (sprite) tween::Fade(*sprite, 1, kReappearTime);

  while (true) {
    while (!canMove) co_await EndOfFrame();
    StartRoutine(AdditionalComponentUtilities::FadeTrailRenderer(trail, /*isFadeIn=*/false, duration));
    // With a duration of 3 the fade starts after 1 second and lasts 2, ending together with the
    // path.
    if (sprite) tween::Fade(*sprite, 0, duration * 2 / 3).Delayed(duration / 3);
    co_await tween::Path(Self(), points, duration).Eased(Ease::Linear);

    StartRoutine(AdditionalComponentUtilities::FadeTrailRenderer(trail, /*isFadeIn=*/true, duration));
    if (sprite) tween::Fade(*sprite, 1, kReappearTime);
    co_await Seconds(1);
    if (canMove) Self().SetPosition(points.front());
    // Cleared after the jump back, so that no trail is left stretching from the last point to the
    // first.
    if (trail) trail->Clear();
  }
}

}  // namespace morvane::game
