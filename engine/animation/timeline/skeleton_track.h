#pragma once

#include <map>
#include <string>

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/animation/timeline/track.h"

namespace morvane {

// Starts animations on a skeleton at given times. They keep the timeline's time, pauses and all, and the last
// one plays on by itself when the timeline has stopped.
class SkeletonTrack final : public Track {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  std::vector<float> Moments() const override;
  float End() const override;
  void Play(const TimelineStep& step, PlayableDirector& director) override;
  void Stop() override;

 private:
  void Begin(const std::map<float, std::string>& animations, bool looping, const TimelineStep& step);

  Ref<SkeletonPlayer> target;
  std::map<float, std::string> play;
  std::map<float, std::string> loop;
  int track = 0;
  Ref<TrackEntry> entry;
};

}  // namespace morvane
