#pragma once

#include <vector>

#include "engine/core/math.h"

namespace morvane {

enum class PathType { Linear, CatmullRom };

// A line through points, to be followed at an even pace.
class Polyline {
 public:
  // A curved path is cut into `resolution` straight pieces between each two points. Needs a point.
  Polyline(const std::vector<Vec3>& waypoints, PathType type, int resolution);

  float Length() const { return distances.back(); }

  // The point after that share of the length.
  Vec3 At(float share) const;

 private:
  void Append(Vec3 point);

  std::vector<Vec3> points;
  std::vector<float> distances;
};

}  // namespace morvane
