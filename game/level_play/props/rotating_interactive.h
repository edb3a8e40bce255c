#pragma once

#include "engine/scene/component.h"

namespace morvane::game {

// Swings its object gently to and fro for ever.
class RotatingInteractive final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  float rotateSpeed = 10;  // Degrees a second.
  float rotateAmount = 5;  // Degrees to either side.
};

}  // namespace morvane::game
