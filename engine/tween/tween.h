#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/routine.h"

namespace morvane {

enum class LoopType {
  Restart,
  Yoyo,         // Every second loop runs backwards, so a count of 2 goes there and back.
  Incremental,  // Each loop goes on from where the last one ended.
};

// The way that a tween takes, worked out from its target's state at the moment when it begins.
struct Motion {
  std::function<void(float progress)> apply;  // 0 is the start and 1 the end; it may be outside them.
  std::optional<float> length;                // In units or degrees, for a speed-based tween.
};

// A change over game time, set going by one of the functions in `tweens.h` and adjusted by chained calls:
//
//   co_await tween::MoveX(*cloud, 3, 7).SpeedBased().Eased(Ease::Linear);
//
// It begins in the next tween phase and ends with its target, not with whoever started it. Awaiting it waits
// until it has completed or been killed. This is a handle: copies mean the same tween, and an empty one
// ignores everything.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  Tween(const Object& target, float duration, std::function<Motion()> begin);

  // The default is `Ease::OutQuad`.
  Tween Eased(Easing easing) const;
  Tween Delayed(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;

  // Reads the duration as a speed, in units or degrees a second. A punch has no speed, and ignores this.
  Tween SpeedBased() const;
  Tween Unscaled() const;

  // Jumps to the end now, and runs from there to where the target was.
  Tween From() const;

  // Waits for another tween to end. Chained, this makes a sequence.
  Tween After(const Tween& earlier) const;

  // A callback with an owner is dropped with that owner. One that must run even when the script that
  // started the tween is gone has no owner, and captures only `Ref`s and values.
  Tween OnComplete(Callback<> callback) const;

  bool Active() const;  // Neither complete nor killed. It may be paused.
  bool Paused() const;
  void SetPaused(bool paused) const;
  void TogglePause() const { SetPaused(!Paused()); }

  // Stops it where it is. It does not complete.
  void Kill() const;

  // Jumps to the end, unless it loops endlessly.
  void Complete(bool withCallback = false) const;

  // Runs it again from its first start, even when it has ended.
  void Restart() const;

  Wait operator co_await() const {
    return Until([*this] { return !Active(); });
  }

  // The active tweens of a target. Those of a transform belong to its scene object.
  static std::vector<Tween> AllOf(const Object& target);

 private:
  struct State;
  class Player;

  explicit Tween(std::shared_ptr<State> state) : state(std::move(state)) {}

  std::shared_ptr<State> state;
};

// Tweens that run one after another, and can be killed together.
class TweenSequence {
 public:
  void Append(const Tween& tween);
  void Kill();

 private:
  std::vector<Tween> tweens;
};

}  // namespace morvane
