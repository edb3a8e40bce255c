#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clips/clip_library.h"
#include "engine/core/event.h"

namespace morvane {

// One play of an animation on a track. It goes away soon after another takes its place: keep it as a `Ref`.
class TrackEntry : public Object {
 public:
  TrackEntry(std::string name, ClipPtr clip, bool loop)
      : name(std::move(name)), clip(std::move(clip)), loop(loop) {}

  const std::string& Name() const { return name; }
  float Duration() const { return clip->duration; }
  bool Loops() const { return loop; }

  // Seconds played, over all passes.
  float Age() const { return age; }

  // True once an animation that does not loop has reached its end, where it then stays.
  bool Finished() const { return finished; }

  // At the end of each pass. An entry that was replaced before then does not complete.
  Event<> completed;

  // While this is set, the entry moves on only through `AnimationState::AdvanceTrack`.
  bool driven = false;

 private:
  friend class AnimationState;

  bool Repeats() const;
  bool Released() const;
  void MoveOn(float seconds);
  void Apply(bool overOthers, Pose& pose) const;

  std::string name;
  ClipPtr clip;
  bool loop;
  float age = 0;
  int passesDone = 0;
  size_t nextEvent = 0;
  bool begun = false;
  bool finished = false;
  bool seamless = false;

  // What this one is blending in from. It keeps moving, but raises nothing.
  std::shared_ptr<TrackEntry> previous;
};

// The animations that are playing, one on each track. Higher tracks lie over lower ones.
class AnimationState {
 public:
  explicit AnimationState(const ClipLibrary& library) : library(library) {}

  // Replaces what is on the track, with a short blend. Throws when there is no such animation.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  void ClearTracks();

  // Empty when nothing is on the track.
  Ref<TrackEntry> Current(int track) const;
  std::string CurrentName(int track) const;

  // The names of the animations in the order of their tracks, with ", " between them, or "<none>".
  std::string ToString() const;

  // Raises every event and completion that is passed, in order, however long the step. When a handler
  // replaces an entry, what that entry had yet to reach is not raised.
  void Advance(float seconds);
  void AdvanceTrack(int track, float seconds);

  // Lays the tracks over `pose`. The result changes only when `Revision` does.
  void Apply(Pose& pose) const;
  uint64_t Revision() const { return revision; }

  Event<const TrackEntry&, const EventDefinition&> onEvent;

 private:
  bool RaiseNext(TrackEntry& entry);

  const ClipLibrary& library;
  std::map<int, std::shared_ptr<TrackEntry>> tracks;
  uint64_t revision = 0;
};

}  // namespace morvane
