#pragma once

#include <string>

#include "tools/synth/recipe.h"

namespace morvane::synth {

// The finished sound: as loud as every other but for the recipe's `level`, below full scale, and either
// silent at both ends or, for a loop, joined without a seam.
Samples Render(const Recipe& recipe);

// The bytes of a mono 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace morvane::synth
