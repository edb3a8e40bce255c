/*
 * Reads stretches of time and works out from a track's moments how long it lasts.
 */
#include "engine/animation/timeline/track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

void Codec<TimelineClip>::Read(const Node& node, TimelineClip& clip, Reader& reader) {
  if (node.Items().empty() || node.children.size() > 2) node.FailExpecting("[from, to] or [from]");
  clip.to = std::numeric_limits<float>::infinity();
  reader.Read(node.children.front(), clip.from);
  if (node.children.size() == 2) reader.Read(node.children.back(), clip.to);
  // Equal times fail too, since `Contains` leaves out `to`.
  if (clip.to <= clip.from) node.Fail("it must end after it starts");
}

float Track::End() const {
  const std::vector<float> moments = Moments();
  return moments.empty() ? 0 : std::ranges::max(moments);
}

std::vector<float> ClipTrack::Moments() const {
  std::vector<float> moments;
  for (const TimelineClip& clip : clips) {
    moments.push_back(clip.from);
    // An open end is no moment, or `End` would be infinite: [3] alone gives 3.
    if (std::isfinite(clip.to)) moments.push_back(clip.to);
  }
  return moments;
}

}  // namespace morvane
