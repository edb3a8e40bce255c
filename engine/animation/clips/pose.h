#pragma once

#include <vector>

namespace morvane {

// How the number in a channel behaves when it is added to, or blended with, another.
enum class ChannelKind {
  Amount,  // Adds, and blends in a straight line.
  Angle,   // Degrees: adds, and blends the short way round.
  Factor,  // Multiplies, and blends in a straight line.
  Choice,  // A picture, a flag or a rank, which has nothing between two values.
};

// One animated number.
struct Channel {
  ChannelKind kind = ChannelKind::Amount;
  float value = 0;
};

// All the channels of whatever is animated. Clips work on poses alone, so the same clips move the bones of a
// skeleton and the objects of a scene.
using Pose = std::vector<Channel>;

// Takes `pose` back to where it is `elapsed` into a change from `from` that lasts `seconds`. Choices change
// at once.
void BlendIn(const Pose& from, float elapsed, float seconds, Pose& pose);

}  // namespace morvane
