#pragma once

#include "engine/animation/timeline/track.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// Shows and starts a particle system in the first of its stretches, once for each play of the timeline, and
// never stops it.
class ParticleKeepPlayingAfterTimelineTrack final : public ClipTrack {
 public:
  void Describe(Fields& fields) override;
  void Rebuild() override { isParticlePlaying = false; }
  void Play(const TimelineStep& step, PlayableDirector& director) override;

 private:
  Ref<ParticleSystem> particleSystem;
  bool isParticlePlaying = false;
};

}  // namespace morvane::game
