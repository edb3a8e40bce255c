#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/tinted.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

// The tweens that there are. Places and angles are the world's unless the name says local, and a move along
// one axis leaves the other two to whoever else moves them.
namespace morvane::tween {

Tween Move(SceneObject& object, Vec3 to, float duration);
Tween MoveX(SceneObject& object, float to, float duration);
Tween MoveY(SceneObject& object, float to, float duration);
Tween LocalMove(SceneObject& object, Vec3 to, float duration);
Tween LocalMoveX(SceneObject& object, float to, float duration);
Tween LocalMoveY(SceneObject& object, float to, float duration);

// From where the object is, through the points, at an even pace.
Tween Path(SceneObject& object, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
           int resolution = 10);

// By the shortest way.
Tween Rotate(SceneObject& object, Vec3 toDegrees, float duration);
Tween LocalRotate(SceneObject& object, Vec3 toDegrees, float duration);

Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);

// A knock of that strength, which swings `vibrato` times a second and dies away. With an elasticity of 0 it
// only swings back to rest, with 1 as far to the other side. All are local.
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// These belong to the component, not to its scene object.
Tween Tint(ITinted& component, Color to, float duration);
Tween Fade(ITinted& component, float toAlpha, float duration);

// Any other number. `set` is called only while `target` lives.
Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);

// All the tweens of a target.
void Kill(const Object& target);
void Complete(const Object& target, bool withCallbacks = false);
void Restart(const Object& target);

}  // namespace morvane::tween
