/*
 * Runs tweens, which move a target's values over time. A `Tween` is a handle to a shared `State`,
 * and the player holds the same state while it is active, so a tween runs on without its handle.
 * Once a frame the player advances each state, which waits for any earlier tween and its delay,
 * begins its motion, and applies the eased progress. Ended tweens, and those whose target is gone,
 * leave the list after the pass.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace morvane {

struct Tween::State {
  bool Active() const { return !ended && target; }

  // `begin` runs when the tween first has something to show, not when it is made, and a restart
  // keeps the motion.
  void BeginOnce() {
    if (motion.apply) return;
    motion = begin();
  }

  // For a speed-based tween `duration` is a speed: a length of 10 at 4 takes 2.5 seconds. At speed
  // zero the loop never ends, and the tween stays at its start.
  double LoopSeconds() const {
    if (!speedBased || !motion.length) return duration;
    if (*motion.length == 0) return 0;
    return duration > 0 ? *motion.length / duration : HUGE_VAL;
  }

  // Shows the moment at the share `t` of a loop's time.
  void Show(double loop, float t) const {
    // Every second loop of a yoyo runs backwards, so one with two loops finishes where it began.
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    float progress = easing(backwards ? 1 - t : t);
    // Each loop goes on from the last: a quarter into the third, linear progress is 2.25.
    if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    motion.apply(reversed ? 1 - progress : progress);
  }

  void Finish(bool withCallback) {
    BeginOnce();
    // Set before the callback, so that a callback may restart the tween without having that
    // undone.
    ended = true;
    Show(loops - 1, 1);
    if (withCallback) Guarded(onComplete.Owner(), onComplete);
  }

  void Advance() {
    if (paused || earlier.Active()) return;
    // Lets go of the finished tween, so restarting that one later does not hold this one up again.
    earlier = {};
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < delay) return;

    BeginOnce();
    const double time = elapsed - delay;
    const double loopSeconds = LoopSeconds();
    // Summed frame times can fall just short of the end, and the tolerance saves a further frame.
    if (loops != kEndless && time >= loopSeconds * loops - kTimeTolerance) return Finish(true);
    // Only endless tweens get here with a loop of no length, which must not be divided by.
    if (loopSeconds <= 0) return Show(0, 1);
    const double loop = std::floor(time / loopSeconds);
    Show(loop, static_cast<float>(time / loopSeconds - loop));
  }

  static constexpr double kTimeTolerance = 1e-5;

  Ref<const Object> target;
  float duration = 0;
  std::function<Motion()> begin;
  Motion motion;
  Easing easing;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool speedBased = false;
  bool unscaled = false;
  bool reversed = false;
  Tween earlier;
  Callback<> onComplete;

  double elapsed = 0;
  bool paused = false;
  bool ended = false;
};

// Advances the run's tweens, in the order of their creation.
class Tween::Player final : public Object {
 public:
  static Player& Current() { return *current; }

  Player() { Frame::Tweens.Add(this, &Player::Advance); }

  std::vector<std::shared_ptr<State>> playing;

 private:
  // A tween that a callback starts has lived no time yet, and waits for the next frame.
  void Advance() {
    // Callbacks may add tweens and so move the vector's storage. Indexing survives that, and the
    // states themselves stay where they are.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
      State& tween = *playing[i];
      if (tween.Active() && !Guarded(tween.target, [&] { tween.Advance(); })) tween.ended = true;
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->Active(); });
  }

  static PerRun<Player> current;
};

PerRun<Tween::Player> Tween::Player::current;

Tween::Tween(const Object& target, float duration, std::function<Motion()> begin)
    : state(std::make_shared<State>(State{&target, duration, std::move(begin)})) {
  Player::Current().playing.push_back(state);
}

Tween Tween::Eased(Easing easing) const {
  if (state) state->easing = std::move(easing);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (!state) return *this;
  // A negative count means endless, and zero counts as one.
  state->loops = count < 0 ? kEndless : std::max(count, 1);
  state->loopType = type;
  return *this;
}

Tween Tween::SpeedBased() const {
  if (state) state->speedBased = true;
  return *this;
}

Tween Tween::Unscaled() const {
  if (state) state->unscaled = true;
  return *this;
}

Tween Tween::From() const {
  if (!Active()) return *this;
  state->reversed = true;
  // The motion begins and shows its far end at once, even if a delay or an earlier tween holds
  // back the rest.
  state->BeginOnce();
  state->Show(0, 0);
  return *this;
}

Tween Tween::After(const Tween& earlier) const {
  if (state) state->earlier = earlier;
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::Active() const {
  return state && state->Active();
}

bool Tween::Paused() const {
  return state && state->paused;
}

void Tween::SetPaused(bool paused) const {
  if (state) state->paused = paused;
}

void Tween::Kill() const {
  if (state) state->ended = true;
}

void Tween::Complete(bool withCallback) const {
  // Endless tweens have no last loop to show. The copy keeps the state alive if the callback
  // destroys this handle.
  if (Active() && state->loops != kEndless) std::shared_ptr(state)->Finish(withCallback);
}

void Tween::Restart() const {
  if (!state || !state->target) return;
  state->elapsed = 0;
  state->paused = false;
  state->ended = false;
  if (state->motion.apply) state->Show(0, 0);
  auto& playing = Player::Current().playing;
  // A finished tween has left the list, but one restarted from its own callback is still in it,
  // and listed twice would advance twice a frame.
  if (std::ranges::find(playing, state) == playing.end()) playing.push_back(state);
}

std::vector<Tween> Tween::AllOf(const Object& target) {
  std::vector<Tween> all;
  for (const auto& tween : Player::Current().playing) {
    if (tween->Active() && tween->target == &target) all.push_back(Tween(tween));
  }
  return all;
}

void TweenSequence::Append(const Tween& tween) {
  // Without the ended tweens, a new one has nothing to wait for and the list stays short.
  std::erase_if(tweens, [](const Tween& each) { return !each.Active(); });
  tweens.push_back(tweens.empty() ? tween : tween.After(tweens.back()));
}

void TweenSequence::Kill() {
  for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

}  // namespace morvane
