/*
 * Works out how a particle looks and moves from its seed and age alone, with no state kept between
 * calls. PoseOf rolls a fresh Dice for the seed, turns launch, drag, gravity and sway into
 * offsets, and reads the over-life lists at the share of the lifetime that has passed. The rolls
 * come from one stream, so their order is part of the result: adding or moving one changes those
 * after it.
 */
#include "engine/graphics/particle_style.h"

#include <numbers>

#include "engine/core/random.h"

namespace morvane {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr Interval kSwaysPerSecond{0.5f, 1};

// Below this the formulas for drag lose more to rounding than they add.
constexpr float kLeastDrag = 0.01f;

// The chances of one particle: the same seed gives the same numbers in the same order.
class Dice : public RandomStream {
 public:
  using RandomStream::RandomStream;

  float In(Interval range) { return Range(range.low, range.high); }
  float Within(float width) { return Range(-width / 2, width / 2); }
  std::size_t Index(std::size_t count) { return Range(0, static_cast<int>(count)); }
};

// Steps of the golden ratio: any run of consecutive seeds covers 0 to 1 evenly, so a burst never clumps.
float EvenShare(std::uint64_t seed) {
  constexpr std::uint64_t kGoldenStep = 0x9E3779B97F4A7C15;
  // The product wraps round at 64 bits and is then scaled onto 0 to 1: seeds 1, 2 and 3 give about
  // 0.618, 0.236 and 0.854.
  return std::ldexp(static_cast<float>(seed * kGoldenStep), -64);
}

template <typename T>
T Sample(const std::vector<T>& steps, float share, T whenEmpty) {
  if (steps.empty()) return whenEmpty;
  // With steps 0, 1, 0 a share of 0.25 gives place 0.5 and so the value 0.5. A share of 1 lands on
  // the last step, where the next index is held inside the list.
  const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(steps.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], glm::fract(place));
}

// What has become of a starting speed of 1 and of a steady pull of 1, under drag.
struct Flight {
  // With drag 0.5 at age 2, speed is about 0.37, distance 1.26 and pulledDistance 1.47, against 1,
  // 2 and 2 without drag.
  Flight(float drag, float age)
      : speed(std::exp(-drag * age)),
        distance(drag < kLeastDrag ? age : (1 - speed) / drag),
        pulledDistance(drag < kLeastDrag ? age * age / 2 : (age - distance) / drag) {}

  // The order of declaration matters, because distance is initialised from speed and
  // pulledDistance from distance.
  float speed;
  float distance;  // Also the speed that the pull has given.
  float pulledDistance;
};

}  // namespace

void Codec<Interval>::Read(const Node& node, Interval& range, Reader& reader) {
  Vec2 bounds{};
  if (node.IsList()) {
    reader.Read(node, bounds);
  } else {
    reader.Read(node, bounds.x);
    bounds.y = bounds.x;
  }
  // Content may give the bounds in either order; low never ends up above high.
  range = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
}

void ParticleStyle::Describe(Fields& fields) {
  fields.Required("images", images);
  fields.Optional("colors", colors);
  fields.Optional("color", color);
  fields.Optional("lifetime", lifetime);
  fields.Optional("area", area);
  fields.Optional("radius", radius);
  fields.Optional("direction", direction);
  fields.Optional("spread", spread);
  fields.Optional("speed", speed);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("sway", sway);
  fields.Optional("size", size);
  fields.Optional("rotation", rotation);
  fields.Optional("spin", spin);
  fields.Optional("flutter", flutter);
  fields.Optional("alignToVelocity", alignToVelocity);
  fields.Optional("sizeOverLife", sizeOverLife);
  fields.Optional("alphaOverLife", alphaOverLife);
  fields.Optional("colorOverLife", colorOverLife);
}

float ParticleStyle::LifetimeOf(std::uint64_t seed) const {
  return Dice(seed).In(lifetime);
}

ParticlePose ParticleStyle::PoseOf(std::uint64_t seed, float age) const {
  Dice dice(seed);
  // Must stay the first roll, as in LifetimeOf, or the pose would follow another lifetime than the
  // one the particle dies by.
  const float life = age / dice.In(lifetime);
  const Flight flight(drag, age);
  ParticlePose pose{.imageIndex = dice.Index(images.size())};

  const float heading = glm::radians(direction + spread * (EvenShare(seed) - 0.5f));
  const Vec2 way(std::cos(heading), std::sin(heading));
  const Vec2 launch = way * dice.In(speed);
  // Braces fix the order of the two rolls, which arguments in parentheses would leave open.
  pose.offset = Vec2{dice.Within(area.x), dice.Within(area.y)};
  pose.offset += way * dice.In(radius) + launch * flight.distance;
  pose.velocity = launch * flight.speed;

  const float phase = dice.Value() * kFullTurn;
  // Subtracting the sine at birth makes the swing start from zero, so sway does not displace a
  // newborn particle.
  const float swing = std::sin(phase + age * kFullTurn * dice.In(kSwaysPerSecond)) - std::sin(phase);
  pose.fall = {sway * swing, -gravity * flight.pulledDistance};
  pose.fallVelocity = {0, -gravity * flight.distance};

  pose.scale = Vec2(dice.In(size) * Sample(sizeOverLife, life, 1.0f));
  if (const float turns = dice.In(flutter); turns != 0)
    pose.scale.y *= std::cos(phase + age * kFullTurn * turns);
  pose.degrees = dice.In(rotation);
  pose.degrees += dice.In(spin) * age;

  pose.color = color * Sample(colorOverLife, life, kWhite);
  // Rolled last, so that an empty list of colours shifts no other roll.
  if (!colors.empty()) pose.color = pose.color * colors[dice.Index(colors.size())];
  pose.color.a *= Sample(alphaOverLife, life, 1.0f);
  return pose;
}

}  // namespace morvane
