/*
 * Converts times and pitches to sample counts and ratios, mixes and measures buffers, and runs a
 * filter one sample at a time. Times become positions by rounding to the nearest sample, with
 * negative times taken as zero. The filter carries its state from call to call, so each signal
 * needs its own and must be fed in order.
 */
#include "tools/synth/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane::synth {

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double FromDecibels(double decibels) {
  return std::pow(10.0, decibels / 20);
}

double FromSemitones(double semitones) {
  return std::exp2(semitones / 12);
}

void MixInto(Samples& mix, const Samples& sound, double atSeconds, double gain) {
  const std::size_t start = SampleCount(atSeconds);
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += static_cast<float>(sound[i] * gain);
}

void Scale(Samples& samples, double gain) {
  for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

double Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double LoudestStretch(const Samples& samples, double seconds) {
  const std::size_t window = SampleCount(seconds);
  const auto energyAt = [&](std::size_t i) { return static_cast<double>(samples[i]) * samples[i]; };
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += energyAt(i);
    // Dropping the sample that leaves the window keeps this a single pass. A sound shorter than
    // the window is still divided by the whole window, so it measures quieter.
    if (i >= window) energy -= energyAt(i - window);
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

Filter::Output Filter::Step(double input, double frequency, double resonance) {
  if (frequency != tunedTo) {
    // The tangent runs to infinity at half the sample rate, so the frequency stops short of it.
    constexpr double kHighest = 0.45 * kSampleRate;
    tunedTo = frequency;
    slope = std::tan(std::numbers::pi * std::min(frequency, kHighest) / kSampleRate);
  }
  const double damping = 1 / resonance;
  // High, band and low depend on each other within one sample; this is their equations solved for
  // high.
  const double high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
  const double band = slope * high + bandState;
  const double low = slope * band + lowState;
  bandState = slope * high + band;
  lowState = slope * band + low;
  return {low, band * damping, high};
}

}  // namespace morvane::synth
