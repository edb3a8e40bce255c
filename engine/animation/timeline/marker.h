#pragma once

#include <map>
#include <memory>

#include "engine/animation/timeline/track.h"

namespace morvane {

// Data at one moment of a timeline, for a receiver to act on. The game derives its own kinds.
class Marker : public Extension {};

// A component that hears the markers of timelines.
class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(PlayableDirector& origin, const Marker& marker) = 0;
};

// Hands each marker to the receiver when its time comes.
class MarkerTrack final : public Track {
 public:
  void Describe(Fields& fields) override;
  std::vector<float> Moments() const override { return TimesOf(markers); }
  void Play(const TimelineStep& step, PlayableDirector& director) override;

 private:
  Ref<INotificationReceiver> receiver;
  std::map<float, std::unique_ptr<Marker>> markers;
};

}  // namespace morvane
