#pragma once

#include "engine/scene/component.h"

namespace morvane {

// Keeps its object's rectangle on the part of the screen that no notch or system bar covers. Its parent must
// cover the screen.
class SafeArea final : public Component {
 private:
  void Awake() override;
  void Apply();
};

}  // namespace morvane
