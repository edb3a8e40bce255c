#pragma once

#include <map>
#include <vector>

#include "engine/animation/timeline/track.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// Stages a timeline by the clock, as `AnimationCues` does by events. Its sounds may overlap, and obey the
// player's mute setting.
class CueTrack final : public Track {
 public:
  void Describe(Fields& fields) override;
  std::vector<float> Moments() const override;
  void Play(const TimelineStep& step, PlayableDirector& director) override;

 private:
  using ObjectsByTime = std::map<float, std::vector<Ref<SceneObject>>>;

  std::map<float, AudioClip> sounds;
  ObjectsByTime shows;  // What is on show already starts again.
  ObjectsByTime hides;
};

}  // namespace morvane::game
