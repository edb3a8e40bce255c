#pragma once

#include "engine/input/finger.h"
#include "engine/scene/scene_object.h"

namespace morvane {

// Tells the nearest collider under a finger that has an `IPointerListener`. One finger points at a time.
class PointerWatch final : public Object {
 public:
  PointerWatch();

 private:
  void Watch();
  void Press(const Finger& finger);

  Ref<SceneObject> pressed;
  FingerId presser = 0;
};

}  // namespace morvane
