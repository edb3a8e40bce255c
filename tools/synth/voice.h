#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tools/synth/envelope.h"
#include "tools/synth/samples.h"

namespace morvane::synth {

// Crackle is sparse clicks, as many a second as the pitch says.
enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

// One of the tones that a voice stacks.
struct Partial {
  double ratio = 1;
  double gain = 1;
  // Seconds in which it falls to a third; zero to last as long as the voice.
  double decay = 0;
};

// An instrument: a source, what bends it, what filters it and how it swells and dies. `docs/sounds.md` says
// what each setting does. A zero turns a setting off.
struct Voice {
  static constexpr double kConcertPitch = 440;

  Wave wave = Wave::Sine;
  std::vector<Partial> partials{Partial{}};
  Envelope pitch = kConcertPitch;
  Envelope vibrato;
  Envelope vibratoRate = 6;
  double jitter = 0;
  Envelope fm;
  double fmRatio = 1;
  Envelope breath;

  std::optional<std::array<Envelope, 3>> formants;
  double throat = 1;
  Envelope lowpass;
  Envelope highpass;
  Envelope bandpass;
  double resonance = Filter::kFlat;
  double drive = 0;

  double length = 0;
  double attack = 0.003;
  double decay = 0;
  double release = 0.03;
  Envelope gain = 1;
  Envelope tremolo;
  Envelope tremoloRate = 10;
};

// One note, `seconds` long plus its release. Every note comes out equally loud, so that a recipe's volumes
// mean the same for a hiss as for a bell.
Samples RenderNote(const Voice& voice, double seconds, double semitones, Noise& noise);

}  // namespace morvane::synth
