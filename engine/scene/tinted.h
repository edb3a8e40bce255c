#pragma once

#include "engine/core/math.h"

namespace morvane {

// A component with one colour over all that it shows, which tweens and animations can change.
class ITinted {
 public:
  virtual ~ITinted() = default;

  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace morvane
