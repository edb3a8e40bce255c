/*
 * Starts animations on a skeleton's track and feeds them the timeline's time for as long as the
 * entry it started is still current. `Begin` marks that entry as driven and `Stop` lets it go.
 */
#include "engine/animation/timeline/skeleton_track.h"

#include <stdexcept>

namespace morvane {

void SkeletonTrack::Describe(Fields& fields) {
  fields.Required("target", target);
  fields.Optional("play", play);
  fields.Optional("loop", loop);
  fields.Optional("track", track);
}

void SkeletonTrack::Validate() {
  for (const auto* animations : {&play, &loop}) {
    for (const auto& [time, name] : *animations) {
      if (!target->HasAnimation(name)) throw std::invalid_argument(fmt::format("no animation \"{}\"", name));
    }
  }
}

std::vector<float> SkeletonTrack::Moments() const {
  std::vector<float> moments = TimesOf(play);
  for (const float time : TimesOf(loop)) moments.push_back(time);
  return moments;
}

// An animation that is played once counts in full when nothing follows it.
float SkeletonTrack::End() const {
  const float lastStart = Track::End();
  const auto last = play.find(lastStart);
  // A 2 second animation played at 3 gives 5, but if a loop starts later, at 4, the end is 4.
  return lastStart + (last != play.end() && target ? target->AnimationDuration(last->second) : 0);
}

void SkeletonTrack::Play(const TimelineStep& step, PlayableDirector&) {
  if (!target) return;
  // This comes before `Begin`, because a moment is reached at the step's end: an animation started
  // now has not used any of this step.
  if (entry && target->State().Current(track) == entry)
    target->State().AdvanceTrack(track, step.to - step.from);
  // When both maps name the same time, the loop is begun last and becomes `entry`.
  Begin(play, false, step);
  Begin(loop, true, step);
}

void SkeletonTrack::Stop() {
  if (entry) entry->driven = false;
  entry = nullptr;
}

void SkeletonTrack::Begin(const std::map<float, std::string>& animations, bool looping,
                          const TimelineStep& step) {
  for (const auto& [time, name] : animations) {
    if (!step.Reaches(time)) continue;
    entry = &target->State().SetAnimation(track, name, looping);
    entry->driven = true;
  }
}

}  // namespace morvane
