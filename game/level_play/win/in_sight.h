#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::game {

// What the end page keeps beside the victims: the prop or effect that did for them, or what holds it. All
// that it draws stays in the light and in the frame, and the promotion card keeps off it, as it does the
// victims.
class InSight final : public Component {
 public:
  void Describe(Fields&) override {}
};

}  // namespace morvane::game
