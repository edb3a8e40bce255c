/*
 * Works out what one line of a clip does at a given moment and lays it over one channel of a pose.
 * Keys replace, add to or multiply the value that is there, and waves swing around it.
 */
#include "engine/animation/clips/key_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane {
namespace {

// `neutral` is the value that would leave the channel as it is.
float ValueAt(const std::vector<Keyframe>& keys, float time, ChannelKind kind, float neutral) {
  const bool choice = kind == ChannelKind::Choice;
  // The first key after `time`. A key at exactly `time` counts as reached, so the gap that is
  // divided by below is never zero, even where two keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  // The first key's value holds from the start, but a choice stays as it is until its key is
  // reached.
  if (next == keys.begin()) return choice ? neutral : next->value.value_or(neutral);

  const Keyframe& last = *std::prev(next);
  const float start = last.value.value_or(neutral);
  if (next == keys.end() || choice || !next->ease) return start;

  const float progress = (time - last.time) / (next->time - last.time);
  return std::lerp(start, next->value.value_or(neutral), Evaluate(*next->ease, progress));
}

}  // namespace

float Wave::At(float time) const {
  if (time < from || time > to) return 0;
  const float strength = fade ? (to - time) / (to - from) : 1;
  return amplitude * strength * std::sin(2 * std::numbers::pi_v<float> * ((time - from) / period + phase));
}

void KeyLine::Apply(float time, Pose& pose) const {
  auto& [kind, value] = pose[channel];
  const bool factor = kind == ChannelKind::Factor;
  if (const Wave* wave = std::get_if<Wave>(&motion)) {
    // On a factor the wave is relative: an amplitude of 0.1 on a scale of 2 swings between 1.8 and
    // 2.2.
    value += wave->At(time) * (factor ? value : 1);
    return;
  }

  const auto& keys = std::get<std::vector<Keyframe>>(motion);
  if (!additive) {
    value = ValueAt(keys, time, kind, value);
  } else if (factor) {
    value *= ValueAt(keys, time, kind, 1);
  } else {
    value += ValueAt(keys, time, kind, 0);
  }
}

}  // namespace morvane
