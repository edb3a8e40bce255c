#pragma once

#include <cstdint>

namespace morvane {

// A stream of chance that one seed repeats exactly, on every machine. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Bits();

  // From 0 up to, but not including, 1.
  float Value();

  // `high` itself is never drawn, unless the range is empty: then the answer is `low`.
  int Range(int low, int high);
  float Range(float low, float high) { return low + (high - low) * Value(); }

 private:
  uint64_t state;
};

// The run's own stream, for the main thread. What only decorates keeps a stream of its own, so that a run
// takes the same course whether or not it is drawn.
class Random {
 public:
  static void Seed(uint64_t seed) { Stream() = RandomStream(seed); }

  static uint64_t Bits() { return Stream().Bits(); }
  static float Value() { return Stream().Value(); }
  static int Range(int low, int high) { return Stream().Range(low, high); }
  static float Range(float low, float high) { return Stream().Range(low, high); }

 private:
  static RandomStream& Stream();
};

}  // namespace morvane
