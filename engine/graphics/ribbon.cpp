#include "engine/graphics/ribbon.h"

#include <numbers>

namespace morvane {
namespace {

// The edge fades out over this many pixels, which is all the smoothing that it gets.
constexpr float kFeather = 1.2f;

// Points closer together than this say more about a finger's tremor than about the stroke's direction.
constexpr float kShortestStep = 3;

// The cosine of the sharpest turn that is mitred. At a sharper one the stroke ends and starts again.
constexpr float kSharpestMitre = 0.8f;

constexpr int kCapSteps = 6;
constexpr int kVerticesAcross = 4;

Vec2 LeftOf(Vec2 direction) {
  return {-direction.y, direction.x};
}

Vec2 DirectionBetween(const RibbonPoint& from, const RibbonPoint& to) {
  return glm::normalize(to.position - from.position);
}

// Builds strokes out of cross-sections: a solid middle between two fading edges.
class RibbonMesh {
 public:
  void AddStroke(std::span<const RibbonPoint> points) {
    const bool isDot = points.size() == 1;
    Vec2 direction = isDot ? Vec2(1, 0) : DirectionBetween(points[0], points[1]);
    joinsPrevious = false;
    for (int step = -kCapSteps; step <= 0; ++step) AddCapSection(points.front(), direction, step);

    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const Vec2 next = DirectionBetween(points[i], points[i + 1]);
      const Vec2 mitre = LeftOf(direction + next) / (1 + glm::dot(direction, next));
      AddSection(points[i], mitre, -mitre);
      direction = next;
    }
    for (int step = 0; step <= kCapSteps; ++step) AddCapSection(points.back(), direction, step);
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;

 private:
  // Step 0 is across the point itself, and the last step either way is the tip of a half circle.
  void AddCapSection(const RibbonPoint& point, Vec2 direction, int step) {
    const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / kCapSteps;
    const Vec2 along = direction * std::sin(angle);
    const Vec2 across = LeftOf(direction) * std::cos(angle);
    AddSection(point, along + across, along - across);
  }

  void AddSection(const RibbonPoint& point, Vec2 left, Vec2 right) {
    const float inner = std::max(point.width - kFeather, 0.0f) / 2;
    const float outer = (point.width + kFeather) / 2;
    const Color clear = point.color.WithAlpha(0);
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({point.position + left * outer, {}, clear});
    vertices.push_back({point.position + left * inner, {}, point.color});
    vertices.push_back({point.position + right * inner, {}, point.color});
    vertices.push_back({point.position + right * outer, {}, clear});

    for (int here = first; joinsPrevious && here < first + kVerticesAcross - 1; ++here) {
      const int before = here - kVerticesAcross;
      indices.insert(indices.end(), {before, before + 1, here + 1, before, here + 1, here});
    }
    joinsPrevious = true;
  }

  bool joinsPrevious = false;
};

std::vector<RibbonPoint> WithoutShortSteps(std::span<const RibbonPoint> points) {
  std::vector<RibbonPoint> kept;
  for (const RibbonPoint& point : points) {
    if (kept.empty() || glm::distance(kept.back().position, point.position) >= kShortestStep) {
      kept.push_back(point);
    }
  }
  return kept;
}

}  // namespace

void AddRibbon(DrawList& list, std::span<const RibbonPoint> points) {
  const std::vector<RibbonPoint> kept = WithoutShortSteps(points);
  if (kept.empty()) return;

  RibbonMesh mesh;
  std::size_t start = 0;
  for (std::size_t i = 1; i + 1 < kept.size(); ++i) {
    const float turn =
        glm::dot(DirectionBetween(kept[i - 1], kept[i]), DirectionBetween(kept[i], kept[i + 1]));
    if (turn >= kSharpestMitre) continue;
    mesh.AddStroke(std::span(kept).subspan(start, i - start + 1));
    start = i;
  }
  mesh.AddStroke(std::span(kept).subspan(start));
  list.AddTriangles(list.White(), Mat4(1), mesh.vertices, mesh.indices);
}

}  // namespace morvane
