#include "engine/animation/timeline/playable_director.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"

namespace morvane {
namespace {

// Anything shorter is a still, which a loop simply stays on.
constexpr float kShortestLoop = 0.001f;

}  // namespace

void PlayableDirector::Describe(Fields& fields) {
  AnimationDriver::Describe(fields);
  fields.Optional("tracks", tracks).Check([this] {
    return *Moments().begin() < 0 || *Moments().rbegin() > Duration() ? "something lies outside the duration"
                                                                      : "";
  });
  fields.Optional("duration", duration);
  fields.Optional("playOnAwake", playOnAwake);
  fields.Optional("loop", loop);
  fields.Method("Play", this, &PlayableDirector::Play);
  fields.Method("Pause", this, &PlayableDirector::Pause);
  fields.Method("Restart", this, &PlayableDirector::Restart);
  fields.Method("Stop", this, &PlayableDirector::Stop);
}

float PlayableDirector::Duration() const {
  if (duration) return *duration;
  duration = 0;
  for (const auto& track : tracks) duration = std::max(*duration, track->End());
  return *duration;
}

void PlayableDirector::Rewind() {
  time = 0;
  justRewound = true;
}

void PlayableDirector::RebuildGraph() {
  built = false;
  speed = 1;
}

void PlayableDirector::Pause() {
  if (state == State::Playing) state = State::Paused;
}

void PlayableDirector::Resume() {
  if (state == State::Paused) state = State::Playing;
}

void PlayableDirector::Restart() {
  Rewind();
  RebuildGraph();
  Play();
}

void PlayableDirector::Stop() {
  if (state == State::Stopped) return;
  Halt();
  stopped.Raise();
}

void PlayableDirector::OnEnable() {
  AnimationDriver::OnEnable();
  justEnabled = true;
}

void PlayableDirector::OnDisable() {
  AnimationDriver::OnDisable();
  Halt();
}

// Goes from moment to moment, so that however long the frame, things happen in their order, none is passed
// over, and a signal that pauses the timeline does so on the spot.
void PlayableDirector::Advance(float seconds) {
  if (std::exchange(justEnabled, false) && playOnAwake && state == State::Stopped) Play();
  float left = seconds * speed;
  while (state == State::Playing) {
    if (std::exchange(justRewound, false) && !PlayStep({time, time, true})) return;
    if (time >= Duration()) {
      if (!loop) return Stop();
      if (Duration() < kShortestLoop) return;
      Rewind();
      continue;
    }
    if (left <= 0) return;

    const auto next = Moments().upper_bound(time);
    const float stopAt = next == Moments().end() ? Duration() : std::min(*next, Duration());
    const TimelineStep step{time, std::min(time + left, stopAt)};
    left = step.to < stopAt ? 0 : left - (stopAt - time);
    if (!PlayStep(step)) return;
  }
}

// Every track gets the step, whatever an earlier one sets off. Tells whether the timeline is still running
// on.
bool PlayableDirector::PlayStep(const TimelineStep& step) {
  if (!std::exchange(built, true)) {
    for (const auto& track : tracks) track->Rebuild();
  }
  time = step.to;
  for (const auto& track : tracks) Guarded(this, [&] { track->Play(step, *this); });

  // The tracks after the one that stopped it have played once more, and have to let go again.
  if (state == State::Stopped) {
    for (const auto& track : tracks) track->Stop();
  }
  return state == State::Playing && !justRewound && speed > 0;
}

void PlayableDirector::Halt() {
  state = State::Stopped;
  const bool wasBuilt = built;
  Rewind();
  RebuildGraph();
  if (!wasBuilt) return;
  for (const auto& track : tracks) track->Stop();
}

const std::set<float>& PlayableDirector::Moments() const {
  if (!moments.empty()) return moments;
  moments.insert(0);
  for (const auto& track : tracks) {
    for (const float moment : track->Moments()) moments.insert(moment);
  }
  return moments;
}

}  // namespace morvane
