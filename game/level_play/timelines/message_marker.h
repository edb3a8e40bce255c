#pragma once

#include "engine/animation/timeline/marker.h"

namespace morvane::game {

// Tells the soul bar that the step of that number, from 1 to 10, has been filled.
class MessageMarker final : public Marker {
 public:
  void Describe(Fields& fields) override { fields.Required("FinishedLevelMod", finishedLevelMod); }

  int finishedLevelMod = 0;
};

}  // namespace morvane::game
