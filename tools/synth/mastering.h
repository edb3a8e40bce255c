#pragma once

#include "tools/synth/samples.h"

// What is done to a whole mix.
namespace morvane::synth {

// Puts the sound in a room whose echoes die away in that many seconds.
void AddReverb(Samples& samples, double mix, double seconds);
// Takes out any offset, and what is too low to hear.
void RemoveRumble(Samples& samples);
// Drops the inaudible tail and fades both ends, so that neither clicks.
void TrimEnds(Samples& samples);
// Lays whatever rings on past the end over the beginning.
void WrapIntoLoop(Samples& samples, double seconds);
// Brings the loudest moment to the library's common loudness plus `decibels`, as far as the peaks allow.
void MatchLevel(Samples& samples, double decibels);

}  // namespace morvane::synth
