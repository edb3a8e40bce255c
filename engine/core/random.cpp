/*
 * Adds a constant to one 64-bit state and mixes the sum, so that equal seeds give equal sequences.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace morvane {
namespace {

PerRun<RandomStream> stream{[] { return RandomStream(); }};

}  // namespace

// SplitMix64.
uint64_t RandomStream::Bits() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds up
  // to 1.
  return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the difference can overflow an int.
  const auto count = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Bits() % count));
}

RandomStream& Random::Stream() {
  return *stream;
}

}  // namespace morvane
