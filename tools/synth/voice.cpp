/*
 * Renders one note sample by sample, then scales the whole to a common loudness. For each sample
 * the bent pitch drives a stack of oscillators plus breath noise, and the sum passes through the
 * filters, the optional drive and finally the amplitude. Envelopes are read by progress through
 * the note, while decay and the edge ramps go by seconds. Phases and filter states carry over
 * between samples, so these must be computed once each and in order.
 */
#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane::synth {
namespace {

constexpr double kStep = 1.0 / kSampleRate;
constexpr double kHighestPartial = 16000;
constexpr double kJitterRate = 45;
constexpr double kLoudnessWindow = 0.03;

double Sine(double turns) {
  return std::sin(2 * std::numbers::pi * turns);
}

// Rounds off the jump of a saw, which would otherwise alias.
double SmoothSaw(double phase, double step) {
  // The correction reaches one step to either side of the jump, and both sides meet at 0: at phase
  // 0 it gives -1 + 1, and just below phase 1 it gives 1 - 1.
  const double saw = 2 * phase - 1;
  if (phase < step) return saw + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return saw - std::pow(1 - (1 - phase) / step, 2);
  return saw;
}

double Fraction(double turns) {
  return turns - std::floor(turns);
}

// Rises from 0 to 1 without a corner at either end.
double Ramp(double seconds, double rampSeconds) {
  // This also keeps a ramp of zero length from dividing by zero.
  if (seconds >= rampSeconds) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * seconds / rampSeconds);
}

double Decayed(double seconds, double decay) {
  return decay > 0 ? std::exp(-seconds / decay) : 1;
}

// The running state of one note.
class Note {
 public:
  Note(const Voice& voice, double seconds, double semitones, Noise& noise)
      : voice(voice), length(seconds), transposition(FromSemitones(semitones)), noise(noise) {}

  double SampleAt(double seconds) {
    time = seconds;
    // Progress stays at 1 through the release, so envelopes hold their final values there.
    progress = std::min(time / length, 1.0);
    double sample = Filtered(Source(Frequency()));
    // Drive comes before the amplitude, so a note keeps the same distortion as it fades.
    if (voice.drive > 0) sample = std::tanh(sample * voice.drive);
    return sample * Amplitude();
  }

 private:
  double Frequency() {
    // Adding up turns, rather than multiplying rate by time, keeps the phase continuous when the
    // rate changes.
    vibratoTurns += voice.vibratoRate.At(progress) * kStep;
    double bend = voice.vibrato.IsZero() ? 0 : voice.vibrato.At(progress) * Sine(vibratoTurns);
    if (voice.jitter > 0) {
      // Filtering leaves this share of the noise's size.
      const double kept = std::sqrt(kJitterRate * kStep);
      // With a share of about 0.032, the division enlarges the filtered noise some 31 times.
      bend += voice.jitter * jitterFilter.Step(noise.Next(), kJitterRate).low / kept;
    }
    return voice.pitch.FrequencyAt(progress) * transposition * FromSemitones(bend);
  }

  double Source(double frequency) {
    turns += frequency * kStep;
    // The depth is in radians and phases are in turns, hence the division.
    const double modulation =
        voice.fm.IsZero() ? 0 : voice.fm.At(progress) * Sine(turns * voice.fmRatio) / (2 * std::numbers::pi);
    double sum = voice.breath.At(progress) * noise.Next();
    for (const Partial& partial : voice.partials) {
      const double partialFrequency = frequency * partial.ratio;
      // Partials this high are dropped before they can alias: at 440 Hz a ratio of 40 gives 17600
      // and is skipped.
      if (partialFrequency > kHighestPartial) continue;
      const double phase = Fraction(turns * partial.ratio + modulation);
      sum += partial.gain * Decayed(time, partial.decay) * Oscillator(phase, partialFrequency * kStep);
    }
    return sum;
  }

  double Oscillator(double phase, double step) {
    switch (voice.wave) {
      case Wave::Sine: return Sine(phase);
      // The quarter-turn shift starts the triangle at 0, like the sine, with its peak of 1 at
      // phase 0.25.
      case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
      case Wave::Saw: return SmoothSaw(phase, step);
      // Two saws half a turn apart differ by a constant: at phase 0.25, -0.5 - 0.5 gives -1.
      case Wave::Square: return SmoothSaw(phase, step) - SmoothSaw(Fraction(phase + 0.5), step);
      case Wave::Noise: return noise.Next();
      // The first draw falls under the step with a chance equal to it, so 20 Hz gives about 20
      // clicks a second. The second draw sets the click's height.
      case Wave::Crackle: return std::abs(noise.Next()) < step ? noise.Next() : 0;
    }
    return 0;
  }

  double Filtered(double sample) {
    if (voice.formants) sample = Spoken(sample);
    if (!voice.bandpass.IsZero())
      sample = bandFilter.Step(sample, voice.bandpass.FrequencyAt(progress), voice.resonance).band;
    if (!voice.lowpass.IsZero()) {
      // The bandpass takes the voice's resonance when both filters are on, leaving the lowpass
      // flat.
      const double resonance = voice.bandpass.IsZero() ? voice.resonance : Filter::kFlat;
      sample = lowFilter.Step(sample, voice.lowpass.FrequencyAt(progress), resonance).low;
    }
    if (!voice.highpass.IsZero()) sample = highFilter.Step(sample, voice.highpass.FrequencyAt(progress)).high;
    return sample;
  }

  // A mouth rings at three frequencies, and they make the vowel.
  double Spoken(double sample) {
    constexpr std::array kGains{1.0, 0.9, 0.45};
    constexpr std::array kResonances{5.0, 8.0, 10.0};
    double sum = 0;
    for (std::size_t i = 0; i < kGains.size(); ++i) {
      const double frequency = (*voice.formants)[i].FrequencyAt(progress) * voice.throat;
      sum += kGains[i] * formantFilters[i].Step(sample, frequency, kResonances[i]).band;
    }
    return sum;
  }

  double Amplitude() {
    tremoloTurns += voice.tremoloRate.At(progress) * kStep;
    const double dip =
        voice.tremolo.IsZero() ? 0 : voice.tremolo.At(progress) * (0.5 - 0.5 * Sine(tremoloTurns));
    // The second ramp runs on the time left: a 1 second note with a 0.03 release starts to fall at
    // 1 and would reach 0 at 1.03.
    const double edges = Ramp(time, voice.attack) * Ramp(length + voice.release - time, voice.release);
    return edges * Decayed(time, voice.decay) * voice.gain.At(progress) * (1 - dip);
  }

  const Voice& voice;
  const double length;
  const double transposition;
  // Shared with the caller, so each draw moves the sequence on and the order of rendering affects
  // the result.
  Noise& noise;

  double time = 0;
  double progress = 0;
  double turns = 0;
  double vibratoTurns = 0;
  double tremoloTurns = 0;
  Filter jitterFilter;
  Filter bandFilter;
  Filter lowFilter;
  Filter highFilter;
  std::array<Filter, 3> formantFilters;
};

}  // namespace

Samples RenderNote(const Voice& voice, double seconds, double semitones, Noise& noise) {
  Note note(voice, seconds, semitones, noise);
  Samples samples(SampleCount(seconds + voice.release));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(note.SampleAt(static_cast<double>(i) * kStep));

  const double loudness = LoudestStretch(samples, kLoudnessWindow);
  // Loudness becomes 1, which puts a steady sine's peaks near 1.41, above full scale. A silent
  // note is left as it is.
  if (loudness > 0) Scale(samples, 1 / loudness);
  return samples;
}

}  // namespace morvane::synth
