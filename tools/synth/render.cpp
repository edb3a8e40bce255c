/*
 * Mixes a recipe's layers into one run of samples, masters it and packs it as a WAV file.
 * `AddLayer` places each repeat of a layer, either a single sound or the written bars that
 * `RenderBars` mixes first. One noise source is passed through all layers in order, so what a
 * layer draws from it affects those that follow.
 */
#include "tools/synth/render.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/mastering.h"

namespace morvane::synth {
namespace {

// The share of its written duration for which a note is held.
constexpr double kLegato = 0.9;

double BarSeconds(const Recipe& recipe) {
  // Four beats at tempo 120 last 4 * 60 / 120 = 2 seconds.
  return recipe.beatsPerBar * 60 / recipe.tempo;
}

// Swing plays the middle of each beat late.
double StartSeconds(const Recipe& recipe, double bars) {
  const double beats = bars * recipe.beatsPerBar;
  // This is 0 on a beat, 1 halfway and 0.5 at a quarter. With a swing of 0.1 and tempo 120, a note
  // at beat 1.5 sounds at 1.6 beats, which is 0.8 instead of 0.75 seconds.
  const double nearnessToMiddle = 1 - std::abs(2 * (beats - std::floor(beats)) - 1);
  return (beats + recipe.swing * nearnessToMiddle) * 60 / recipe.tempo;
}

Samples RenderBars(const Recipe& recipe, const Layer& layer, double shift, Noise& noise) {
  Samples bars;
  // Equal notes are rendered once and reused within a pass. The key leaves out `shift`, so the
  // store must not outlive this call.
  std::map<std::pair<double, double>, Samples> rendered;
  for (const WrittenNote& note : layer.notes) {
    const double seconds =
        layer.voice.length > 0 ? layer.voice.length : note.duration * BarSeconds(recipe) * kLegato;
    // A chord of four plays each note at half gain, which keeps its power near that of one note.
    const double gain = FromDecibels(note.decibels) / std::sqrt(note.semitones.size());
    double start = StartSeconds(recipe, note.start);
    for (double semitones : note.semitones) {
      Samples& sound = rendered[{seconds, semitones}];
      if (sound.empty()) sound = RenderNote(layer.voice, seconds, semitones + shift, noise);
      MixInto(bars, sound, start, gain);
      // Each further note of a chord starts later by the stagger, like a strum.
      start += layer.stagger;
    }
  }
  return bars;
}

void AddLayer(Samples& mix, const Recipe& recipe, const Layer& layer, Noise& noise) {
  const bool isWritten = layer.barCount > 0;
  if (!isWritten && layer.voice.length <= 0) throw RecipeError("a 'play' statement needs a length or bars");

  double start = layer.at + (layer.firstBar - 1) * BarSeconds(recipe);
  for (int i = 0; i < layer.repeat; ++i) {
    // Five repeats run through 0, 0.25, 0.5, 0.75 and 1. The lower bound avoids dividing by zero
    // for a single one.
    const double progress = i / std::max(layer.repeat - 1.0, 1.0);
    // The scatter is drawn once per repeat, so all notes of a written pass move together.
    const double shift = layer.shift.At(progress) + layer.scatter * noise.Next();
    const double gain = FromDecibels(layer.volume.At(progress));
    if (isWritten) {
      MixInto(mix, RenderBars(recipe, layer, shift, noise), start, gain);
      start += layer.barCount * BarSeconds(recipe);
    } else {
      // Lateness is left out of `start`, so delays do not add up over the repeats.
      const double lateness = layer.stagger * std::abs(noise.Next());
      MixInto(mix, RenderNote(layer.voice, layer.voice.length, shift, noise), start + lateness, gain);
      start += layer.every.At(progress);
    }
  }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Samples Render(const Recipe& recipe) {
  Samples mix;
  Noise noise;
  for (const Layer& layer : recipe.layers) AddLayer(mix, recipe, layer, noise);
  // Silence has to stop here, because `MatchLevel` divides by the peak. In this form the test also
  // refuses a peak that is not a number.
  if (!(Peak(mix) > 0)) throw RecipeError("the recipe makes no sound");

  if (recipe.reverbMix > 0) AddReverb(mix, recipe.reverbMix, recipe.reverbSeconds);
  RemoveRumble(mix);
  if (recipe.loopBars > 0) {
    // Reverb comes earlier, so its tail wraps round as well. A loop is not trimmed, since faded
    // ends would be heard at the seam.
    WrapIntoLoop(mix, recipe.loopBars * BarSeconds(recipe));
  } else {
    TrimEnds(mix);
  }
  MatchLevel(mix, recipe.level);
  return mix;
}

std::string EncodeWav(const Samples& samples) {
  constexpr std::uint32_t kSampleSize = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size()) * kSampleSize;

  std::string bytes = "RIFF";
  // The size leaves out the first 8 of the header's 44 bytes.
  AppendLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // The format chunk's size.
  AppendLittleEndian(bytes, 1, 2);   // Plain samples.
  AppendLittleEndian(bytes, 1, 2);   // One channel.
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleSize, 4);
  AppendLittleEndian(bytes, kSampleSize, 2);
  AppendLittleEndian(bytes, 8 * kSampleSize, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  for (float sample : samples) {
    // The conversion to unsigned keeps a negative sample's two's complement, so -1 is written as
    // the bytes FF FF.
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767)), kSampleSize);
  }
  return bytes;
}

}  // namespace morvane::synth
