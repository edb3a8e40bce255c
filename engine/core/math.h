#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace morvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// A sum that stops at the ends of int instead of wrapping. Counts that outlast the run grow by it, so that
// one which a damaged or hostile save has brought to the largest int stays there.
constexpr int SaturatingAdd(int value, int added) {
  const std::int64_t sum = std::int64_t{value} + added;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max()));
}

// Goes on past `to` when `t` is above 1, which eases that overshoot rely on.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The turn, from -180 to 180 degrees, that leads from one angle to the other.
inline float ShortestTurn(float fromDegrees, float toDegrees) {
  return std::remainder(toDegrees - fromDegrees, 360.0f);
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
  return Vec3(matrix * Vec4(point, 1));
}

// A rectangle along the axes. Its edges belong to it.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }

  bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1, and alpha is not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace morvane
