#pragma once

#include "engine/graphics/sprite.h"

namespace morvane::game {

// The ripple under a finger: it grows, fades and is gone.
class ScreenTouchEffect final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("circleImage", circleImage); }

 private:
  void Awake() override { StartRoutine(Ripple()); }
  Routine Ripple();

  Ref<Sprite> circleImage;
};

}  // namespace morvane::game
