#pragma once

#include <vector>

#include "engine/animation/direction/extension.h"

namespace morvane {

class PlayableDirector;

// The stretch of a timeline that one step plays. No step passes over a moment that a track has named: it ends
// there.
struct TimelineStep {
  float from = 0;
  float to = 0;
  // The first step after the time was set, which has no length.
  bool first = false;

  // True in exactly one step for each time that the timeline comes to `moment`.
  bool Reaches(float moment) const { return moment == to && (first || from < to); }
};

// A stretch of a timeline in which a track does its thing. Written as [from, to], or [from] to stay on.
struct TimelineClip {
  float from = 0;
  float to = 0;

  bool Contains(float time) const { return time >= from && time < to; }
  float WeightAt(float time) const { return Contains(time) ? 1 : 0; }
};

template <>
struct Codec<TimelineClip> {
  static void Read(const Node& node, TimelineClip& clip, Reader& reader);
};

// One lane of a timeline.
class Track : public Extension {
 public:
  // The times at which something happens.
  virtual std::vector<float> Moments() const = 0;

  // How long a timeline that gives no duration must be for this track: by default, up to its last moment.
  virtual float End() const;

  // Forgets what earlier plays have left behind: before the first step after a stop or a `RebuildGraph`.
  virtual void Rebuild() {}

  virtual void Play(const TimelineStep& step, PlayableDirector& director) = 0;

  // When the timeline ends, is stopped or is switched off.
  virtual void Stop() {}
};

// A track with stretches of time, written as `during: [[0.5, 2], [3]]`.
class ClipTrack : public Track {
 public:
  void Describe(Fields& fields) override { fields.Required("during", clips); }
  std::vector<float> Moments() const override;

 protected:
  std::vector<TimelineClip> clips;
};

// For a track that keeps what happens in a map by time.
template <class Map>
std::vector<float> TimesOf(const Map& byTime) {
  std::vector<float> times;
  for (const auto& [time, what] : byTime) times.push_back(time);
  return times;
}

}  // namespace morvane
