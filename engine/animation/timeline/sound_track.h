#pragma once

#include <map>

#include "engine/animation/timeline/track.h"
#include "engine/audio/audio_source.h"

namespace morvane {

// Starts clips on an audio source at given times. Each plays out, unless the next one cuts it short.
class SoundTrack final : public Track {
 public:
  void Describe(Fields& fields) override;
  std::vector<float> Moments() const override { return TimesOf(play); }
  void Play(const TimelineStep& step, PlayableDirector& director) override;

 private:
  Ref<AudioSource> source;
  std::map<float, AudioClip> play;
};

}  // namespace morvane
