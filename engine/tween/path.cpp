/*
 * Stores points with their distance from the start, so that a share of the length can be looked up
 * by binary search.
 */
#include "engine/tween/path.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace morvane {

Polyline::Polyline(const std::vector<Vec3>& waypoints, PathType type, int resolution) {
  const int last = static_cast<int>(waypoints.size()) - 1;
  // Clamping repeats the end points where a curve needs a neighbour beyond them.
  const auto at = [&](int index) { return waypoints.at(std::clamp(index, 0, last)); };
  const int pieces = type == PathType::CatmullRom ? resolution : 1;

  Append(at(0));
  for (int i = 0; i < last; ++i) {
    for (int piece = 1; piece < pieces; ++piece) {
      Append(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(piece) / pieces));
    }
    Append(at(i + 1));
  }
}

Vec3 Polyline::At(float share) const {
  const float distance = share * Length();
  // Finds the first point strictly farther on, so the division below is never by zero, even with
  // repeated points. With distances 0, 3 and 7, a share of 0.5 is 3.5, an eighth of the way along
  // the second piece.
  const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
  if (next == 0) return points.front();
  if (next == points.size()) return points.back();
  const float along = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
  return Lerp(points[next - 1], points[next], along);
}

void Polyline::Append(Vec3 point) {
  distances.push_back(points.empty() ? 0 : Length() + glm::distance(points.back(), point));
  points.push_back(point);
}

}  // namespace morvane
