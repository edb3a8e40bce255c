#include "game/level_play/timelines/particle_track.h"

#include <algorithm>

namespace morvane::game {
namespace {

constexpr float kLeastWeight = 0.01f;

}  // namespace

void ParticleKeepPlayingAfterTimelineTrack::Describe(Fields& fields) {
  ClipTrack::Describe(fields);
  fields.Required("target", particleSystem);
}

void ParticleKeepPlayingAfterTimelineTrack::Play(const TimelineStep& step, PlayableDirector&) {
  if (!particleSystem || isParticlePlaying || particleSystem->IsPlaying()) return;
  const auto isOn = [&step](const TimelineClip& clip) { return clip.WeightAt(step.to) >= kLeastWeight; };
  if (!std::ranges::any_of(clips, isOn)) return;
  particleSystem->Self().SetActive(true);
  particleSystem->Play();
  isParticlePlaying = true;
}

}  // namespace morvane::game
