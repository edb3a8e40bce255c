#pragma once

#include <memory>

#include "engine/core/object.h"

namespace morvane {

// Moves the rigid bodies at each physics step. The scene is the truth, and Box2D holds a copy of it only
// while there is a body to move.
class Simulation final : public Object {
 public:
  Simulation();
  ~Simulation() override;

 private:
  class Mirror;

  void Step();

  std::unique_ptr<Mirror> mirror;
};

}  // namespace morvane
