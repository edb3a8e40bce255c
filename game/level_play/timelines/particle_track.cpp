#include "game/level_play/timelines/particle_track.h"

namespace morvane::game {
namespace {

constexpr float kLeastWeight = 0.01f;

}  // namespace

void ParticleKeepPlayingAfterTimelineTrack::Describe(Fields& fields) {
  ClipTrack::Describe(fields);
  fields.Required("target", particleSystem);
}

void ParticleKeepPlayingAfterTimelineTrack::Play(const TimelineStep& step, PlayableDirector&) {
  // Only the first stretch starts it: one that passes while the system is busy has had its turn.
  if (!particleSystem || clips.empty() || clips.front().WeightAt(step.to) < kLeastWeight) return;
  if (isParticlePlaying || particleSystem->IsPlaying()) return;
  particleSystem->Self().SetActive(true);
  particleSystem->Play();
  isParticlePlaying = true;
}

}  // namespace morvane::game
