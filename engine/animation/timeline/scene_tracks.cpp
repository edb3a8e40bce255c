/*
 * Applies a timeline's steps to the scene by switching a target, writing a sampled pose or making
 * calls. Each `Play` goes by where the step ends, and `ActivationTrack` also remembers the
 * target's earlier state until `Stop`.
 */
#include "engine/animation/timeline/scene_tracks.h"

#include <algorithm>
#include <utility>

namespace morvane {

void ActivationTrack::Describe(Fields& fields) {
  ClipTrack::Describe(fields);
  fields.Required("target", target);
  fields.Optional("after", after);
}

void ActivationTrack::Play(const TimelineStep& step, PlayableDirector&) {
  if (!target) return;
  if (!activeBefore) activeBefore = target->ActiveSelf();
  const bool wanted =
      std::ranges::any_of(clips, [&step](const TimelineClip& clip) { return clip.Contains(step.to); });
  // Acts only when the wanted state changes, so what others do to the target in between stands.
  if (std::exchange(shown, wanted) != wanted) target->SetActive(wanted);
}

void ActivationTrack::Stop() {
  // Taking the value out makes a repeated `Stop` do nothing.
  const std::optional<bool> before = std::exchange(activeBefore, std::nullopt);
  if (!target || !before || after == After::LeaveAsIs) return;
  target->SetActive(after == After::Revert ? *before : after == After::Active);
}

void PropertyTrack::Play(const TimelineStep& step, PlayableDirector&) {
  if (step.first) channels.Forget();
  Pose pose = channels.RestPose();
  clip->Apply(step.to, nullptr, pose);
  channels.Write(pose);
}

void SignalTrack::Play(const TimelineStep& step, PlayableDirector&) {
  for (const auto& [time, calls] : signals) {
    if (step.Reaches(time)) calls.Invoke();
  }
}

}  // namespace morvane
