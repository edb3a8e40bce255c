#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvane::synth {

inline constexpr int kSampleRate = 44100;

// One channel of sound, full scale at 1.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double FromDecibels(double decibels);
double FromSemitones(double semitones);

// Adds `sound` to `mix`, which grows to hold it.
void MixInto(Samples& mix, const Samples& sound, double atSeconds, double gain);
void Scale(Samples& samples, double gain);
double Peak(const Samples& samples);
// The root mean square of the loudest stretch of that length.
double LoudestStretch(const Samples& samples, double seconds);

// White noise that is the same on every machine, so that a recipe always gives the same file.
class Noise {
 public:
  // From -1 to 1.
  double Next() {
    state = state * 6364136223846793005U + 1442695040888963407U;
    return static_cast<double>(state >> 32) / 2147483648.0 - 1;
  }

 private:
  std::uint64_t state = 2024;
};

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  static constexpr double kFlat = 0.707;

  // The three responses to one sample. The band's gain at its centre is 1.
  struct Output {
    double low, band, high;
  };

  Output Step(double input, double frequency, double resonance = kFlat);

 private:
  double tunedTo = 0;
  double slope = 0;
  double bandState = 0;
  double lowState = 0;
};

}  // namespace morvane::synth
