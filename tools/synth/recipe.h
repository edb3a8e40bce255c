#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/voice.h"

namespace morvane::synth {

// A mistake in a recipe.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A written note. Its place and duration are counted in bars, and its pitch from A4.
struct WrittenNote {
  double start = 0;
  double duration = 0;
  std::vector<double> semitones;
  double decibels = 0;
};

// One voice and when it sounds: once, or through written bars, and either of them repeated.
struct Layer {
  Voice voice;
  double at = 0;
  Envelope volume;
  Envelope shift;
  int repeat = 1;
  Envelope every;
  double scatter = 0;
  double stagger = 0;

  int firstBar = 1;
  int barCount = 0;
  std::vector<WrittenNote> notes;
};

// Everything that a sound is made from.
struct Recipe {
  // Adds the text's statements. An error names the file and the line.
  void Read(std::string_view fileName, const std::string& text);

  std::map<std::string, Voice> voices;
  std::vector<Layer> layers;
  double tempo = 120;
  double beatsPerBar = 4;
  double swing = 0;
  double loopBars = 0;
  double level = 0;
  double reverbMix = 0;
  double reverbSeconds = 0;
};

}  // namespace morvane::synth
