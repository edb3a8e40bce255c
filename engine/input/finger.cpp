/*
 * Converts a finger's screen position through the view current at the call.
 */
#include "engine/input/finger.h"

#include "engine/graphics/camera.h"

namespace morvane {

Vec2 Finger::WorldPosition() const {
  return View::Current().ScreenToWorld(screenPosition);
}

}  // namespace morvane
