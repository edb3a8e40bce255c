#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/fields.h"
#include "engine/graphics/image.h"

namespace morvane {

// Bounds between which each particle draws a value of its own. In content: `[low, high]`, or one number.
struct Interval {
  float low = 0;
  float high = 0;
};

template <>
struct Codec<Interval> {
  static void Read(const Node& node, Interval& range, Reader& reader);
};

// A particle at one moment. Its offset is in the emitter's coordinates and its fall in the world's, because
// things fall downward however their emitter is turned.
struct ParticlePose {
  std::size_t imageIndex = 0;
  Vec2 offset{0, 0};
  Vec2 velocity{0, 0};
  Vec2 fall{0, 0};
  Vec2 fallVelocity{0, 0};
  Vec2 scale{1, 1};
  float degrees = 0;
  Color color;
};

// How the particles of one system look and move. A particle's whole life follows from its seed, so nothing is
// simulated for particles that are not drawn, and the frame rate changes nothing.
struct ParticleStyle {
  void Describe(Fields& fields);

  float LifetimeOf(std::uint64_t seed) const;
  ParticlePose PoseOf(std::uint64_t seed, float age) const;

  // Each particle takes one image and, if there are any, one of the colours, which `color` then tints.
  std::vector<Image> images;
  std::vector<Color> colors;
  Color color;

  Interval lifetime{1, 1};

  // Particles start anywhere in a box of this size, and this far out from there along their way.
  Vec2 area{0, 0};
  Interval radius;

  // They leave within a fan `spread` degrees wide around `direction`, which is 90 for up.
  float direction = 90;
  float spread = 360;
  Interval speed;

  float gravity = 0;  // In units a second squared. A negative one lifts.
  float drag = 0;     // Speed falls to about a third in 1 / drag seconds.
  float sway = 0;     // How far they swing from side to side.

  Interval size{1, 1};  // Times the image's own.
  Interval rotation;    // In degrees.
  Interval spin;        // In degrees a second.
  Interval flutter;     // Turns a second about its own flat axis, as paper falls.

  // Turns the top of the image the way that the particle is going.
  bool alignToVelocity = false;

  // Factors at even steps from birth to death. An empty list changes nothing.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;
};

}  // namespace morvane
