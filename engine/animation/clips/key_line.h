#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/animation/clips/pose.h"
#include "engine/core/ease.h"

namespace morvane {

// A channel's value at one moment.
struct Keyframe {
  float time = 0;
  // Without a value, the key stands for whatever the pose held before this line was applied.
  std::optional<float> value;
  // Shapes the way to this key. Without an ease, the channel jumps when the key is reached.
  std::optional<Ease> ease;
};

// A sine wave around zero between two moments.
struct Wave {
  float amplitude = 0;
  float period = 1;
  float phase = 0;  // In periods.
  float from = 0;
  float to = 0;
  bool fade = false;

  float At(float time) const;
};

// What a clip does to one channel over time.
struct KeyLine {
  int channel = 0;
  bool additive = false;
  // Keys are in order of time, and there is at least one.
  std::variant<std::vector<Keyframe>, Wave> motion;

  void Apply(float time, Pose& pose) const;
};

}  // namespace morvane
