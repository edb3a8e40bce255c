/*
 * Eases a pose out of an earlier one, channel by channel, in place.
 */
#include "engine/animation/clips/pose.h"

#include "engine/core/math.h"

namespace morvane {

void BlendIn(const Pose& from, float elapsed, float seconds, Pose& pose) {
  // Also keeps a change of zero seconds away from the division.
  if (elapsed >= seconds) return;
  const float remaining = 1 - elapsed / seconds;
  for (size_t index = 0; index < pose.size(); ++index) {
    auto& [kind, value] = pose[index];
    if (kind == ChannelKind::Choice) continue;
    const float start = from[index].value;
    // Takes off the part still to come: from 10 to 20, a quarter of the way in, gives 20 - 10 *
    // 0.75 = 12.5.
    value -= (kind == ChannelKind::Angle ? ShortestTurn(start, value) : value - start) * remaining;
  }
}

}  // namespace morvane
