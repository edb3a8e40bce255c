/*
 * Answers overlap queries by testing the colliders in the roster one by one, and holds the physics
 * systems of the run. Enabling a collider calls `EnsureRunning`, so the systems exist once there
 * is something to simulate.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/pointer_watch.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_watch.h"
#include "engine/scene/roster.h"

namespace morvane {
namespace {

// Each joins the frame as it is made, so bodies move before triggers are tested.
struct Systems {
  // Members are constructed in the order written, so reordering them changes their order in the
  // frame.
  Simulation simulation;
  TriggerWatch triggers;
  PointerWatch pointer;
};

PerRun<Systems> systems;

std::pair<float, float> Nearness(const Ref<Collider>& collider) {
  const Vec2 halfSize = collider->WorldShape().halfSize;
  // Pairs compare z first, then a quarter of the bounding area. At equal depth the smaller
  // collider comes first, so a large one does not hide it from `OverlapPoint`.
  return {collider->Self().Position().z, halfSize.x * halfSize.y};
}

template <class Test>
std::vector<Ref<Collider>> FindAll(std::string_view layer, Test test) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Roster<Collider>::All()) {
    const bool onLayer = layer.empty() || collider->Self().Layer() == layer;
    if (onLayer && !collider->Doomed() && test(collider->WorldShape())) found.emplace_back(collider);
  }
  // A stable sort keeps ties in roster order.
  std::ranges::stable_sort(found, {}, Nearness);
  return found;
}

}  // namespace

Ref<Collider> Physics::OverlapPoint(Vec2 point, std::string_view layer) {
  const std::vector<Ref<Collider>> all = OverlapPointAll(point, layer);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, std::string_view layer) {
  return FindAll(layer, [point](const Shape& shape) { return shape.Contains(point); });
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(Vec2 centre, Vec2 size, std::string_view layer) {
  // A size of (-2, 4) gives half sizes 1 and 2, so a box may be dragged in any direction.
  const Shape box{Shape::Kind::Box, centre, glm::abs(size) / 2.0f};
  return FindAll(layer, [&box](const Shape& shape) { return shape.Overlaps(box); });
}

void Physics::EnsureRunning() {
  static_cast<void>(*systems);
}

}  // namespace morvane
