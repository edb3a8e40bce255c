#pragma once

#include <utility>

#include "engine/core/curve.h"

namespace morvane {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// How far a motion has come when the share `t` of its time has passed: 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// A named ease, or a curve stretched over the motion's whole time.
class Easing {
 public:
  Easing(Ease ease = Ease::OutQuad) : ease(ease) {}
  Easing(Curve curve) : curve(std::move(curve)) {}

  float operator()(float t) const {
    return curve.keys.empty() ? Evaluate(ease, t) : curve.Evaluate(t * curve.EndTime());
  }

 private:
  Ease ease = Ease::Linear;
  Curve curve;
};

}  // namespace morvane
