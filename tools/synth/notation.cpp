/*
 * Turns the short texts in a recipe into envelopes, partials and notes. Most of them are cut up by
 * `Split`, which drops empty pieces, and their numbers go through `ParseNumber`. The envelope
 * parsers share `ParsePoints` and differ only in how they read a value. `AppendBar` keeps its
 * place in the layer, so bars have to arrive in playing order.
 */
#include "tools/synth/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvane::synth {
namespace {

constexpr double kSoftDecibels = -6;

// The frequencies at which a grown man's mouth rings for one vowel.
struct Vowel {
  std::string_view name;
  std::array<double, 3> formants;
};

constexpr std::array<Vowel, 8> kVowels{{
    {"aa", {690, 1700, 2450}},
    {"ah", {760, 1150, 2500}},
    {"ee", {290, 2250, 3000}},
    {"eh", {530, 1850, 2500}},
    {"mm", {250, 480, 2100}},
    {"oh", {500, 850, 2450}},
    {"oo", {320, 760, 2300}},
    {"uh", {600, 1200, 2400}},
}};

template <typename ParseValue>
Envelope ParsePoints(const std::string& text, ParseValue parseValue) {
  const std::vector<std::string> words = Split(text, '>');
  if (words.empty()) throw RecipeError("a value is missing");

  // The first value is always at progress 0 and takes no '@'.
  std::vector<Envelope::Point> points{{0, parseValue(words[0])}};
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::size_t mark = words[i].find('@');
    const double previous = points.back().progress;
    const double evenly = previous + (1 - previous) / static_cast<double>(words.size() - i);
    const double progress = mark == std::string::npos ? evenly : ParseNumber(words[i].substr(mark + 1));
    // Each point must lie strictly after the one before, because interpolation divides by the
    // distance between them.
    if (progress <= previous || progress > 1)
      throw RecipeError(fmt::format("the points of '{}' are out of order", text));
    points.push_back({progress, parseValue(words[i].substr(0, mark))});
  }
  return Envelope(std::move(points));
}

double ParsePitch(const std::string& name) {
  if (name == "x") return 0;

  // A letter's position in this text is its number of semitones above C, with spaces for the black
  // keys: D is at 2, F at 5 and A at 9.
  constexpr std::string_view kLetters = "C D EF G A B";
  const std::size_t letter = kLetters.find(name.front());
  const bool hasAccidental = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  const int octave = name.back() - '0';
  if (letter == std::string_view::npos || (name.size() != 2 && !hasAccidental) || octave < 0 || octave > 9) {
    throw RecipeError(fmt::format("'{}' is not a note", name));
  }
  const int accidental = !hasAccidental ? 0 : name[1] == '#' ? 1 : -1;
  // Counts semitones from A4. "C5" gives 12 + 0 - 9 = 3, and "F#4" gives 0 + 5 - 9 + 1 = -3.
  return 12 * (octave - 4) + static_cast<int>(letter) - static_cast<int>(kLetters.find('A')) + accidental;
}

WrittenNote ParseNote(std::string word, double start, double duration) {
  WrittenNote note{.start = start, .duration = duration};
  // The mark is taken off before the chord is split, so in "F#4+A4?" it softens both notes.
  if (word.ends_with('?')) {
    note.decibels = kSoftDecibels;
    word.pop_back();
  }
  for (const std::string& name : Split(word, '+')) note.semitones.push_back(ParsePitch(name));
  return note;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without another separator, `end` is the text's length, and the step past it ends the loop.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

double ParseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "12x" is refused. `from_chars` accepts "inf" and "nan",
  // which the last test keeps out.
  if (error != std::errc() || stop != end || !std::isfinite(value))
    throw RecipeError(fmt::format("'{}' is not a number", text));
  return value;
}

Envelope ParseEnvelope(const std::string& text) {
  return ParsePoints(text, ParseNumber);
}

Envelope ParseFrequencies(const std::string& text) {
  return ParsePoints(text, [](const std::string& word) {
    const double frequency = ParseNumber(word);
    // Blending by ratios divides by a value, so zero cannot be allowed.
    if (frequency <= 0) throw RecipeError(fmt::format("'{}' is not a frequency", word));
    return frequency;
  });
}

std::array<Envelope, 3> ParseVowels(const std::string& text) {
  std::array<Envelope, 3> formants;
  // The text is read once for each formant, which gives the three envelopes the same points in
  // time.
  for (std::size_t i = 0; i < formants.size(); ++i) {
    formants[i] = ParsePoints(text, [i](const std::string& word) {
      const auto vowel = std::ranges::find(kVowels, word, &Vowel::name);
      if (vowel == kVowels.end()) throw RecipeError(fmt::format("'{}' is not a vowel", word));
      return vowel->formants[i];
    });
  }
  return formants;
}

std::vector<Partial> ParsePartials(const std::string& text) {
  std::vector<Partial> partials;
  for (const std::string& word : Split(text, ',')) {
    const std::vector<std::string> numbers = Split(word, ':');
    if (numbers.size() != 2 && numbers.size() != 3)
      throw RecipeError(fmt::format("'{}' is not a partial", word));
    partials.push_back({ParseNumber(numbers[0]), ParseNumber(numbers[1]),
                        numbers.size() == 3 ? ParseNumber(numbers[2]) : 0});
  }
  return partials;
}

void AppendBar(Layer& layer, const std::string& bar) {
  const std::vector<std::string> words = Split(bar, ' ');
  // Blank pieces around the bar lines do not count as bars. A silent bar needs at least one ".".
  if (words.empty()) return;

  const double step = 1 / static_cast<double>(words.size());
  // Positions count in bars from the layer's start. As a first bar, "C5 - E5 ." has steps of 0.25:
  // C5 starts at 0 and lasts 0.5, E5 starts at 0.5 and lasts 0.25.
  double position = layer.barCount++;
  for (const std::string& word : words) {
    if (word == "-") {
      if (layer.notes.empty()) throw RecipeError("there is no note to hold");
      // At the start of a bar this lengthens a note from an earlier bar.
      layer.notes.back().duration += step;
    } else if (word != ".") {
      layer.notes.push_back(ParseNote(word, position, step));
    }
    position += step;
  }
}

}  // namespace morvane::synth
