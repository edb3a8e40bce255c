#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace morvane::game {

class InteractiveTarget;

// A place that an item arms, and that then finishes off the target who walks into it. An `ITrapAction` on the
// same object adds what it does at those two moments.
class InteractiveTrap final : public Component {
 public:
  void Describe(Fields& fields) override;

  void TrapActivated();

  // Whether it is armed, and one of its colliders reaches into that part of the world.
  bool Catches(Rect area) const;

  // Strikes the final blow.
  void TrapTriggeredByTarget(InteractiveTarget& target);

  bool isTrapActivated = false;
  std::string trapEffectAnimName;
};

}  // namespace morvane::game
