#pragma once

#include <map>
#include <optional>

#include "engine/animation/direction/scene_channels.h"
#include "engine/animation/timeline/track.h"
#include "engine/scene/event_list.h"

namespace morvane {

// Has its target switched on during its stretches, and off outside them.
class ActivationTrack final : public ClipTrack {
 public:
  // What becomes of the target when the timeline stops.
  enum class After { LeaveAsIs, Active, Inactive, Revert };

  void Describe(Fields& fields) override;
  void Rebuild() override { shown.reset(); }
  void Play(const TimelineStep& step, PlayableDirector& director) override;
  void Stop() override;

 private:
  Ref<SceneObject> target;
  After after = After::LeaveAsIs;
  std::optional<bool> shown;
  std::optional<bool> activeBefore;
};

// A clip that keys the places, colours and activity of scene objects.
class PropertyTrack final : public Track {
 public:
  void Read(const Node& fields, Reader& reader) override { clip = channels.ReadClip(fields, reader); }
  std::vector<float> Moments() const override { return {clip->duration}; }
  void Play(const TimelineStep& step, PlayableDirector& director) override;

 private:
  SceneChannels channels;
  ClipPtr clip;
};

// Makes calls at given times.
class SignalTrack final : public Track {
 public:
  void Read(const Node& fields, Reader& reader) override { reader.Read(fields, signals); }
  std::vector<float> Moments() const override { return TimesOf(signals); }
  void Play(const TimelineStep& step, PlayableDirector& director) override;

 private:
  std::map<float, EventList> signals;
};

}  // namespace morvane
