#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/recipe.h"

// The small notations inside a recipe. Each throws a `RecipeError` for what it cannot read.
namespace morvane::synth {

// The pieces between the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

double ParseNumber(const std::string& text);
// "440", "300>900>200" (evenly spaced) or "300>900@0.1>200" (at a share of the length).
Envelope ParseEnvelope(const std::string& text);
// An envelope whose values are above zero.
Envelope ParseFrequencies(const std::string& text);
// An envelope of vowels, such as "ee>ah>oo", as the three frequencies at which a mouth rings.
std::array<Envelope, 3> ParseVowels(const std::string& text);
// "ratio:gain" or "ratio:gain:decay", separated by commas.
std::vector<Partial> ParsePartials(const std::string& text);

// Adds one bar, which its words share equally: "C5", "F#4+A4" (a chord), "x" (the voice's own pitch), "-"
// (hold) or "." (rest). A trailing "?" makes a note soft.
void AppendBar(Layer& layer, const std::string& bar);

}  // namespace morvane::synth
