/*
 * Works on a finished mix as a whole, mostly in place. Reverb and rumble removal first lengthen
 * the samples to make room for what rings on, and trimming or wrapping then settles the final
 * length. `MatchLevel` measures the result, so it belongs after everything that changes the sound.
 */
#include "tools/synth/mastering.h"

#include <algorithm>
#include <cmath>

namespace morvane::synth {
namespace {

constexpr double kCommonLoudness = -17;
constexpr double kLoudnessWindow = 0.15;
constexpr double kCeiling = -1.5;
constexpr double kInaudible = -56;

// Lengths in samples that share no factor, so that their echoes never line up.
constexpr std::size_t kEchoDelays[] = {1117, 1259, 1381, 1499, 1637, 1783};
constexpr std::size_t kDiffusionDelays[] = {557, 347, 131};

// Adds ever duller echoes of `dry` to `wet`.
void AddEchoes(Samples& wet, const Samples& dry, std::size_t delay, double seconds) {
  constexpr float kBrightness = 0.6f;
  // An echo that goes round n times in `seconds` loses 60 / n decibels each time, so every delay
  // has faded by 60 decibels at the same moment.
  const auto feedback =
      static_cast<float>(FromDecibels(-60.0 * static_cast<double>(delay) / (seconds * kSampleRate)));
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    // This moves 0.6 of the way towards the delayed sample, which smooths it. The result is fed
    // back, so each round dulls it again.
    dulled += kBrightness * (slot - dulled);
    wet[i] += dulled;
    slot = dry[i] + dulled * feedback;
  }
}

// Smears each echo without changing its colour.
void Diffuse(Samples& samples, std::size_t delay) {
  constexpr float kFeedback = 0.6f;
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float& slot = line[i % delay];
    const float fed = samples[i] + slot * kFeedback;
    // The same factor feeds back and is subtracted here, which makes an all-pass filter: it
    // spreads the sound in time but keeps the strength of every frequency.
    samples[i] = slot - fed * kFeedback;
    slot = fed;
  }
}

Samples HighPassed(Samples samples, double frequency) {
  Filter filter;
  for (float& sample : samples) sample = static_cast<float>(filter.Step(sample, frequency).high);
  return samples;
}

// The ear makes little of the bass and much of the treble.
Samples AsHeard(const Samples& samples) {
  Samples heard = HighPassed(samples, 70);
  Filter filter;
  for (float& sample : heard) {
    const Filter::Output split = filter.Step(sample, 2000);
    sample = static_cast<float>(split.low + 1.3 * split.band + 1.6 * split.high);
  }
  return heard;
}

template <typename Iterator>
void FadeFrom(Iterator edge, std::size_t count) {
  // The edge itself becomes zero. With a count of 4 the factors are 0, 0.25, 0.5 and 0.75.
  for (std::size_t i = 0; i < count; ++i, ++edge) *edge *= static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

void AddReverb(Samples& samples, double mix, double seconds) {
  samples.resize(samples.size() + SampleCount(seconds));
  // Echoes of the bass would only muddy it.
  const Samples dry = HighPassed(samples, 250);
  Samples wet(dry.size());
  for (std::size_t delay : kEchoDelays) AddEchoes(wet, dry, delay, seconds);
  for (std::size_t delay : kDiffusionDelays) Diffuse(wet, delay);
  // Unrelated echoes add up in power, so the sum is divided by the root of their number.
  MixInto(samples, wet, 0, mix / std::sqrt(std::size(kEchoDelays)));
}

void RemoveRumble(Samples& samples) {
  constexpr double kSettlingSeconds = 0.05;
  // The added silence lets the filter's response die down instead of being cut off.
  samples.resize(samples.size() + SampleCount(kSettlingSeconds));
  samples = HighPassed(std::move(samples), 30);
}

void TrimEnds(Samples& samples) {
  // The threshold is relative to the peak, so the loop stops at the loudest sample at the latest.
  const double threshold = Peak(samples) * FromDecibels(kInaudible);
  while (std::abs(samples.back()) < threshold) samples.pop_back();
  FadeFrom(samples.begin(), std::min(SampleCount(0.0005), samples.size()));
  FadeFrom(samples.rbegin(), std::min(SampleCount(0.01), samples.size()));
}

void WrapIntoLoop(Samples& samples, double seconds) {
  const std::size_t length = SampleCount(seconds);
  // With a length of 100, sample 250 is added to sample 50, so a tail may go round more than once.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void MatchLevel(Samples& samples, double decibels) {
  const double wanted =
      FromDecibels(kCommonLoudness + decibels) / LoudestStretch(AsHeard(samples), kLoudnessWindow);
  // The smaller factor wins: a sound with sharp peaks stays below the common loudness rather than
  // exceed the ceiling.
  Scale(samples, std::min(wanted, FromDecibels(kCeiling) / Peak(samples)));
}

}  // namespace morvane::synth
