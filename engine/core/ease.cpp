/*
 * Turns a share of time into a share of progress by picking a family's "in" shape and, where
 * asked, deriving the other forms from it with Out and InOut. Evaluate settles both ends itself,
 * so a shape need not be exact there.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace morvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its "in" form.
using Shape = float (*)(float);

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

float Quart(float t) {
  return t * t * t * t;
}

float Circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  // Negative while t is below about 0.63, so the motion first backs away from its goal.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  // At t = 0 this is about -0.0005, not 0; the end checks in Evaluate hide that small jump.
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Out(Shape shape, float t) {
  return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
  // Each half runs the shape at double speed and half height, the second one mirrored: Quad gives
  // 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

// A fall and three bounces, each half as long as the one before.
float OutBounce(float t) {
  const float time = t * 2.75f;
  const auto arc = [time](float apex, float halfLength) {
    // A parabola that is 1 at apex ± halfLength and lowest at the apex: the first bounce spans 1
    // to 2 and dips to 0.75. The fall and bounces last 1 + 1 + 0.5 + 0.25 = 2.75.
    return 1 + (time - apex) * (time - apex) - halfLength * halfLength;
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 0.5f);
  if (time < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace morvane
