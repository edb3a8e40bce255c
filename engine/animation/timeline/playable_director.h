#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/animation/direction/animation_driver.h"
#include "engine/animation/timeline/track.h"
#include "engine/core/event.h"

namespace morvane {

// Plays a timeline: tracks that are written in its fields. It moves on only while it is live.
class PlayableDirector final : public AnimationDriver {
 public:
  enum class State { Stopped, Playing, Paused };

  void Describe(Fields& fields) override;

  float Duration() const;
  float CurrentTime() const { return time; }
  State GetState() const { return state; }

  // Goes back to 0, whatever the state.
  void Rewind();

  // Has the tracks start afresh, at full speed, as they do after a stop.
  void RebuildGraph();

  // Plays on from the current time.
  void Play() { state = State::Playing; }
  void Pause();
  void Resume();

  // Rewinds, rebuilds and plays.
  void Restart();

  // Rewinds and raises `stopped`, unless it was stopped already.
  void Stop();

  // At 0 the timeline holds still, and yet counts as playing.
  void SetSpeed(float value) { speed = value; }
  float Speed() const { return speed; }

  // When it reaches its end without looping, or is stopped. Switching it off stops it without a word.
  Event<> stopped;

  // Plays whenever it is switched on. It is read at the first step, so it can be changed in any `OnEnable`.
  bool playOnAwake = false;
  bool loop = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

  bool PlayStep(const TimelineStep& step);
  void Halt();
  const std::set<float>& Moments() const;

  std::vector<std::unique_ptr<Track>> tracks;

  // These are worked out from the tracks when first needed, unless the duration is given.
  mutable std::optional<float> duration;
  mutable std::set<float> moments;

  State state = State::Stopped;
  float time = 0;
  float speed = 1;
  bool justEnabled = false;
  bool justRewound = true;
  bool built = false;
};

}  // namespace morvane
