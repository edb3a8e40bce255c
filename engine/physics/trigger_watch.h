#pragma once

#include <vector>

#include "engine/physics/notify.h"

namespace morvane {

// Tests the triggers after each physics step. Box2D's sensors would miss whatever a tween or a finger moves.
class TriggerWatch final : public Object {
 public:
  TriggerWatch();

 private:
  void Step();

  std::vector<Contact> overlapping;
};

}  // namespace morvane
