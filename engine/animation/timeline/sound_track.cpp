/*
 * Puts each sound whose time the step reaches on the source, after stopping what plays there;
 * without a source it is skipped.
 */
#include "engine/animation/timeline/sound_track.h"

namespace morvane {

void SoundTrack::Describe(Fields& fields) {
  fields.Required("source", source);
  fields.Required("play", play);
}

void SoundTrack::Play(const TimelineStep& step, PlayableDirector&) {
  for (const auto& [time, clip] : play) {
    if (!step.Reaches(time) || !source) continue;
    source->Stop();
    source->clip = clip;
    source->Play();
  }
}

}  // namespace morvane
