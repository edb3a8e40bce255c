#pragma once

#include "engine/scene/scene_object.h"

// Places in the world for a prop that must be seen in front of what it flies to.

namespace morvane::game {

// Where the object is, but at that depth.
inline Vec3 AtDepth(const SceneObject& object, float z) {
  return {Vec2(object.Position()), z};
}

// Where the object is, but that much closer to the viewer.
inline Vec3 Nearer(const SceneObject& object, float distance) {
  return object.Position() - Vec3(0, 0, distance);
}

}  // namespace morvane::game
