/*
 * Builds curves of two keys and evaluates curves by blending the two keys around a time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace morvane {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Equal or reversed times give a flat slope instead of a division by zero.
  const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than the time, so the span below is above zero even where keys share
  // a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // A cubic Hermite segment.
  const Key& from = *(next - 1);
  const Key& to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // With flat tangents, values 0 and 10 and t = 0.25, this gives 0.0625 * 2.5 * 10 = 1.5625.
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((1 + 2 * rest) * to.value - rest * span * to.inTangent);
}

}  // namespace morvane
