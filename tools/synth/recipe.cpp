/*
 * Reads a recipe line by line and fills in its voices, layers and overall numbers. A line is
 * blank, a remark, a row of bars or a statement, and the order matters: bars go to the latest
 * layer, and a voice must be defined before it is used. Settings are found in tables that pair a
 * name with a pointer to a member, so another setting of a known kind needs only a table entry.
 * Errors from any depth pass through `Recipe::Read`, which adds the place.
 */
#include "tools/synth/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "tools/synth/notation.h"

namespace morvane::synth {
namespace {

using Words = std::span<const std::string>;

// Pairs a recipe's word with what it stands for.
template <typename T>
struct Named {
  std::string_view name;
  T value;
};

// Gives null for an unknown name, which lets the callers try one table after another.
template <typename T, std::size_t N>
const T* Find(const Named<T> (&table)[N], std::string_view name) {
  const auto* entry = std::ranges::find(table, name, &Named<T>::name);
  return entry == std::end(table) ? nullptr : &entry->value;
}

constexpr Named<Wave> kWaves[] = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                  {"saw", Wave::Saw},     {"square", Wave::Square},
                                  {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};

constexpr Named<double Voice::*> kVoiceNumbers[] = {
    {"jitter", &Voice::jitter},       {"fmRatio", &Voice::fmRatio}, {"throat", &Voice::throat},
    {"resonance", &Voice::resonance}, {"drive", &Voice::drive},     {"length", &Voice::length},
    {"attack", &Voice::attack},       {"decay", &Voice::decay},     {"release", &Voice::release}};

constexpr Named<Envelope Voice::*> kVoiceEnvelopes[] = {{"vibrato", &Voice::vibrato},
                                                        {"vibratoRate", &Voice::vibratoRate},
                                                        {"fm", &Voice::fm},
                                                        {"breath", &Voice::breath},
                                                        {"gain", &Voice::gain},
                                                        {"tremolo", &Voice::tremolo},
                                                        {"tremoloRate", &Voice::tremoloRate}};

// These are envelopes too, but they have their own table because their values must be above zero.
constexpr Named<Envelope Voice::*> kVoiceFrequencies[] = {{"pitch", &Voice::pitch},
                                                          {"lowpass", &Voice::lowpass},
                                                          {"highpass", &Voice::highpass},
                                                          {"bandpass", &Voice::bandpass}};

constexpr Named<double Layer::*> kLayerNumbers[] = {
    {"at", &Layer::at}, {"scatter", &Layer::scatter}, {"stagger", &Layer::stagger}};
// Counts are read as ordinary numbers and lose their fraction, so "2.7" becomes 2.
constexpr Named<int Layer::*> kLayerCounts[] = {{"repeat", &Layer::repeat}, {"bar", &Layer::firstBar}};
constexpr Named<Envelope Layer::*> kLayerEnvelopes[] = {
    {"volume", &Layer::volume}, {"shift", &Layer::shift}, {"every", &Layer::every}};

constexpr Named<double Recipe::*> kRecipeNumbers[] = {{"tempo", &Recipe::tempo},
                                                      {"beats", &Recipe::beatsPerBar},
                                                      {"swing", &Recipe::swing},
                                                      {"loop", &Recipe::loopBars},
                                                      {"level", &Recipe::level}};

void Set(Voice& voice, const std::string& key, const std::string& value) {
  if (const auto* number = Find(kVoiceNumbers, key)) {
    // `number` points at the table's entry, which is itself a pointer to a member, hence the two
    // steps.
    voice.*(*number) = ParseNumber(value);
  } else if (const auto* envelope = Find(kVoiceEnvelopes, key)) {
    voice.*(*envelope) = ParseEnvelope(value);
  } else if (const auto* frequencies = Find(kVoiceFrequencies, key)) {
    voice.*(*frequencies) = ParseFrequencies(value);
  } else if (key == "partials") {
    voice.partials = ParsePartials(value);
  } else if (key == "vowel") {
    voice.formants = ParseVowels(value);
  } else {
    throw RecipeError(fmt::format("there is no setting '{}'", key));
  }
}

void Set(Layer& layer, const std::string& key, const std::string& value) {
  if (const auto* number = Find(kLayerNumbers, key)) {
    layer.*(*number) = ParseNumber(value);
  } else if (const auto* count = Find(kLayerCounts, key)) {
    layer.*(*count) = static_cast<int>(ParseNumber(value));
  } else if (const auto* envelope = Find(kLayerEnvelopes, key)) {
    layer.*(*envelope) = ParseEnvelope(value);
  } else {
    // What is not a layer's own setting goes to its voice. The layer holds a copy, so the named
    // voice stays as it was.
    Set(layer.voice, key, value);
  }
}

// Works on a copy and returns it, so a bad setting leaves the recipe's own voices and layers
// untouched. The subject's type selects the `Set` to call. Settings apply from left to right, and
// the last of several for one key wins.
template <typename T>
T WithSettings(T subject, Words settings) {
  for (const std::string& setting : settings) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) throw RecipeError(fmt::format("'{}' has no value", setting));
    // The first '=' divides key from value. The value may be empty: "partials=" clears the
    // inherited partials, while a number or an envelope then throws.
    Set(subject, setting.substr(0, equals), setting.substr(equals + 1));
  }
  return subject;
}

Voice VoiceNamed(const Recipe& recipe, const std::string& name) {
  // Wave names come first, so a recipe's voice called "sine" would never be found. A wave gives a
  // new voice with default settings.
  if (const Wave* wave = Find(kWaves, name)) return Voice{.wave = *wave};
  const auto voice = recipe.voices.find(name);
  if (voice == recipe.voices.end()) throw RecipeError(fmt::format("there is no voice '{}'", name));
  // This is a copy, so redefining a voice later does not change the layers and voices already made
  // from it.
  return voice->second;
}

void ReadStatement(Recipe& recipe, Words words) {
  const std::string& verb = words[0];
  const auto* number = Find(kRecipeNumbers, verb);
  // The number of words is part of each match. "tempo 90 100" fits no branch and ends in the error
  // below.
  if (number && words.size() == 2) {
    recipe.*(*number) = ParseNumber(words[1]);
  } else if (verb == "reverb" && words.size() == 3) {
    recipe.reverbMix = ParseNumber(words[1]);
    recipe.reverbSeconds = ParseNumber(words[2]);
  } else if (verb == "voice" && words.size() >= 3) {
    // "voice lead saw drive=2" makes `lead` from a plain saw. The right side is evaluated first,
    // so a voice can build on its own earlier definition, and a failed statement adds no entry.
    recipe.voices[words[1]] = WithSettings(VoiceNamed(recipe, words[2]), words.subspan(3));
  } else if (verb == "play" && words.size() >= 2) {
    recipe.layers.push_back(WithSettings(Layer{.voice = VoiceNamed(recipe, words[1])}, words.subspan(2)));
  } else {
    throw RecipeError(fmt::format("cannot read this '{}' statement", verb));
  }
}

void ReadLine(Recipe& recipe, const std::string& line) {
  const std::vector<std::string> words = Split(line, ' ');
  // A '#' starts a remark only at the beginning of a line; later on it may belong to a note such
  // as "F#4".
  if (words.empty() || words[0].starts_with('#')) return;
  // The bar line has to stand alone as the first word. "|C5" without the space is taken for a
  // statement and refused.
  if (words[0] != "|") return ReadStatement(recipe, words);

  if (recipe.layers.empty()) throw RecipeError("bars need a 'play' statement above them");
  // "| C5 - | E5 . |" gives two bars, both for the layer of the latest 'play' statement.
  for (const std::string& bar : Split(line, '|')) AppendBar(recipe.layers.back(), bar);
}

}  // namespace

// Adds to what earlier calls have read, while line numbers start at 1 for each text. After an
// error, the statements above the faulty line remain in the recipe.
void Recipe::Read(std::string_view fileName, const std::string& text) {
  std::istringstream lines(text);
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    try {
      ReadLine(*this, line);
    } catch (const RecipeError& error) {
      throw RecipeError(fmt::format("{}:{}: {}", fileName, lineNumber, error.what()));
    }
  }
}

}  // namespace morvane::synth
