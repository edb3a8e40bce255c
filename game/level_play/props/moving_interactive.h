#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace morvane::game {

enum class ObjectMoveType {
  Yoyo,     // There and back.
  Loop,     // From the last point on to the first.
  OneSide,  // One way, fading as it goes, and then anew from the start.
};

// Moves its object along points for ever. Walking to the left, it turns the object about.
class MovingInteractive final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Heads for the next point in the present direction, from where the object stands.
  void SetTargetPoints();
  void Stop();

  std::vector<Ref<SceneObject>> movePositions;
  ObjectMoveType objectMoveType = ObjectMoveType::Yoyo;
  float moveSpeed = 1;  // Units a second. For `OneSide`, the seconds that a pass takes.
  bool isTargetMoving = false;
  bool canMove = true;
  bool isGoingForward = true;

 private:
  void Start() override;

  Routine MoveAlongSegments();
  void Advance();
  void ChooseNextSegment();
  int NextIndex() const;
  Routine MoveOneWay();

  int currPosIndex = 0;  // The point at which this segment began.
  float currTime = 0;    // The distance covered since.
  Vec3 currentPos{0};
  Vec3 targetPos{0};
};

}  // namespace morvane::game
