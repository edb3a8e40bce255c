#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace morvane {

// Finds enabled colliders, triggers included. `layer` names the only layer to look on. The nearest comes
// first: the one with the lowest z and, among equals, the smallest.
class Physics {
 public:
  static constexpr std::string_view kAllLayers{};

  // Empty when there is none.
  static Ref<Collider> OverlapPoint(Vec2 point, std::string_view layer = kAllLayers);
  static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, std::string_view layer = kAllLayers);
  // The box is upright.
  static std::vector<Ref<Collider>> OverlapBoxAll(Vec2 centre, Vec2 size,
                                                  std::string_view layer = kAllLayers);

 private:
  friend class Collider;
  friend class RigidBody;

  // Physics joins the frame with the run's first collider or body.
  static void EnsureRunning();
};

}  // namespace morvane
