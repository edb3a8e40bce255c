#pragma once

#include <vector>

namespace morvane {

// A value over time, through keys that each give the slope on either side of them.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // Holds the first and the last value outside the keys. A curve without keys is 0.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Key> keys;  // In order of time.
};

}  // namespace morvane
