/*
 * Notifies the receiver, in order of time, of each marker whose moment the step reaches; without a
 * receiver nothing happens.
 */
#include "engine/animation/timeline/marker.h"

namespace morvane {

void MarkerTrack::Describe(Fields& fields) {
  fields.Required("receiver", receiver);
  fields.Required("markers", markers);
}

void MarkerTrack::Play(const TimelineStep& step, PlayableDirector& director) {
  for (const auto& [time, marker] : markers) {
    if (step.Reaches(time) && receiver) receiver->OnNotify(director, *marker);
  }
}

}  // namespace morvane
